// CObList and CPtrList: doubly linked lists of pointers addressed by POSITION, sharing one
// implementation. A POSITION stays valid until its element is removed; a null POSITION
// means none. Reading at a null POSITION or from an empty list yields a null value.
#pragma once

#include "platform/core/object.h"

template <class TYPE>
class CPointerList : public CObject {
public:
    CPointerList() = default;
    ~CPointerList() override { RemoveAll(); }
    CPointerList(const CPointerList&) = delete;
    CPointerList& operator=(const CPointerList&) = delete;

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    POSITION AddHead(TYPE value) { return InsertBefore(GetHeadPosition(), value); }
    POSITION AddTail(TYPE value) { return InsertAfter(GetTailPosition(), value); }
    // A null position inserts at the head (before) or the tail (after).
    POSITION InsertBefore(POSITION pos, TYPE value)
    {
        Node* next = pos ? ToNode(pos) : m_pHead;
        return Link(next ? next->pPrev : m_pTail, next, value);
    }
    POSITION InsertAfter(POSITION pos, TYPE value)
    {
        Node* prev = pos ? ToNode(pos) : m_pTail;
        return Link(prev, prev ? prev->pNext : m_pHead, value);
    }

    void RemoveAt(POSITION pos)
    {
        Node* node = ToNode(pos);
        if (!node)
            return;
        (node->pPrev ? node->pPrev->pNext : m_pHead) = node->pNext;
        (node->pNext ? node->pNext->pPrev : m_pTail) = node->pPrev;
        delete node;
        --m_nCount;
    }
    TYPE RemoveHead() { return Take(GetHeadPosition()); }
    TYPE RemoveTail() { return Take(GetTailPosition()); }
    void RemoveAll()
    {
        while (m_pHead)
            RemoveAt(GetHeadPosition());
    }

    POSITION GetHeadPosition() const { return ToPosition(m_pHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pTail); }
    TYPE& GetHead() { return GetAt(GetHeadPosition()); }
    TYPE GetHead() const { return GetAt(GetHeadPosition()); }
    TYPE& GetTail() { return GetAt(GetTailPosition()); }
    TYPE GetTail() const { return GetAt(GetTailPosition()); }

    // The element at pos; pos moves to the next (previous) element, null after the last (first).
    TYPE& GetNext(POSITION& pos) { return Ref(Advance(pos, &Node::pNext)); }
    TYPE GetNext(POSITION& pos) const { return Value(Advance(pos, &Node::pNext)); }
    TYPE& GetPrev(POSITION& pos) { return Ref(Advance(pos, &Node::pPrev)); }
    TYPE GetPrev(POSITION& pos) const { return Value(Advance(pos, &Node::pPrev)); }

    TYPE& GetAt(POSITION pos) { return Ref(ToNode(pos)); }
    TYPE GetAt(POSITION pos) const { return Value(ToNode(pos)); }
    void SetAt(POSITION pos, TYPE value)
    {
        if (Node* node = ToNode(pos))
            node->value = value;
    }

    // The first element equal to value after startAfter (from the head when null), or null.
    POSITION Find(TYPE value, POSITION startAfter = nullptr) const
    {
        for (Node* node = startAfter ? ToNode(startAfter)->pNext : m_pHead; node; node = node->pNext) {
            if (node->value == value)
                return ToPosition(node);
        }
        return nullptr;
    }
    // The position of the zero-based index, or null when out of range.
    POSITION FindIndex(int index) const
    {
        if (index < 0 || index >= m_nCount)
            return nullptr;
        Node* node = m_pHead;
        while (index-- > 0)
            node = node->pNext;
        return ToPosition(node);
    }

private:
    struct Node {
        Node* pPrev;
        Node* pNext;
        TYPE value;
    };
    static Node* ToNode(POSITION pos) { return reinterpret_cast<Node*>(pos); }
    static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }

    POSITION Link(Node* prev, Node* next, TYPE value)
    {
        Node* node = new Node{prev, next, value};
        (prev ? prev->pNext : m_pHead) = node;
        (next ? next->pPrev : m_pTail) = node;
        ++m_nCount;
        return ToPosition(node);
    }
    TYPE Take(POSITION pos)
    {
        TYPE value = GetAt(pos);
        RemoveAt(pos);
        return value;
    }
    // The node at pos; pos moves along link.
    static Node* Advance(POSITION& pos, Node* Node::*link)
    {
        Node* node = ToNode(pos);
        pos = node ? ToPosition(node->*link) : nullptr;
        return node;
    }
    TYPE& Ref(Node* node)
    {
        m_null = nullptr;
        return node ? node->value : m_null;
    }
    static TYPE Value(const Node* node) { return node ? node->value : nullptr; }

    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    int m_nCount = 0;
    TYPE m_null = nullptr;  // what the reference accessors hand out when there is no element
};

class CObList : public CPointerList<CObject*> {
    DECLARE_DYNCREATE(CObList)
};

class CPtrList : public CPointerList<void*> {
    DECLARE_DYNCREATE(CPtrList)
};
