// Reading and writing the face data of the face pack and the backup file on raw bytes. Every seek,
// read and write is checked; a failure is the result, never silently ignored.
#pragma once

#include <array>
#include <vector>

#include "facedata/facelayout.h"
#include "platform/core/file.h"

// The modified flags, one byte per slot in slot order: 0 the game's own picture, 1 pasted over.
using FaceFlags = std::array<BYTE, FACE_SLOT_COUNT>;

// The face data is copied in 26 chunks: 21 of large faces (20 of 36 faces, one of 26), then 5 of
// small faces (4 of 180, one of 26).
constexpr int LARGE_FACES_PER_CHUNK = 36;
constexpr int SMALL_FACES_PER_CHUNK = 180;
constexpr int LARGE_FACE_CHUNKS = (FACE_SLOT_COUNT + LARGE_FACES_PER_CHUNK - 1) / LARGE_FACES_PER_CHUNK;
constexpr int SMALL_FACE_CHUNKS = (FACE_SLOT_COUNT + SMALL_FACES_PER_CHUNK - 1) / SMALL_FACES_PER_CHUNK;
constexpr int FACE_CHUNKS = LARGE_FACE_CHUNKS + SMALL_FACE_CHUNKS;
// The copy buffer holds one chunk of large faces (1,036,800 bytes), the largest chunk.
constexpr UINT FACE_CHUNK_BUFFER_SIZE = LARGE_FACES_PER_CHUNK * LARGE_FACE_SIZE;

// Chunk c (0 - 25) of the face data: its faces and its byte count.
struct FaceChunk {
    int nFaces;
    UINT nBytes;
};
FaceChunk GetFaceChunk(int chunk);
// The chunks that hold a slot's large face and its small face.
int GetLargeFaceChunk(int slot);
int GetSmallFaceChunk(int slot);

// Which chunks hold a modified slot; answers the number of modified slots.
using FaceChunkMarks = std::array<bool, FACE_CHUNKS>;
int MarkModifiedChunks(const FaceFlags& flags, FaceChunkMarks& marks);

// Opens the face pack for exclusive binary writing, neither creating nor truncating it; refused
// when it is shorter than the face data, so a write never grows a foreign or truncated file.
BOOL OpenFacePackForWriting(CFile& pack);
// Opens the backup for binary reading; refused when its length is not the backup's.
BOOL OpenFaceBackupForReading(CFile& backup);

// Writes a slot's pictures (top row first, 5,120 and 28,800 bytes) into the face pack: the small
// face, then the large face; the written bytes are flushed to the disk.
BOOL WriteSlotPictures(CFile& pack, int slot, const BYTE* pSmallTop, const BYTE* pLargeTop);
// Copies a slot's original pictures from the backup into the face pack (small, then large) and
// flushes.
BOOL RestoreSlotPictures(CFile& backup, CFile& pack, int slot, std::vector<BYTE>& buffer);
// Copies the marked chunks from the backup to the face pack and skips the others by seeking;
// flushes at the end.
BOOL RestoreMarkedChunks(CFile& backup, CFile& pack, const FaceChunkMarks& marks, std::vector<BYTE>& buffer);

// Copies count bytes from the current position of src to that of dst through buffer.
BOOL CopyFileBytes(CFile& src, CFile& dst, UINT count, std::vector<BYTE>& buffer);
// Reads exactly count bytes at offset.
BOOL ReadAt(CFile& file, long long offset, void* pBuffer, UINT count);
// Writes count bytes at offset.
BOOL WriteAt(CFile& file, long long offset, const void* pBuffer, UINT count);
