/*
 * Carries out one subcommand: RunFaceTool turns the slot argument into a slot and hands the
 * options to one function, whose return value becomes the exit code. Commands working on faces get
 * the game's palette from CGameFaces. CFaceSlots passes images through the preview pair of
 * CConsoleHost: TakeSlot has the pair filled and then reads it, while a paste fills it first and
 * then writes the slot. The commands that change the face pack make the backup before they do
 * anything else.
 */
#include "facetool.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/gamecheck.h"
#include "consolehost.h"
#include "facedata/bitmapimport.h"
#include "facedata/facebitmaps.h"
#include "facedata/facecut.h"
#include "facedata/facefile.h"
#include "facedata/facefileentry.h"
#include "facedata/faceimage.h"
#include "facedata/picturefile.h"
#include "facedata/picturereduce.h"
#include "facedata/reductionfactor.h"
#include "facedata/slotlabel.h"
#include "gamedata/graphicpalette.h"
#include "gamedata/orvodata.h"
#include "gamedata/packstore.h"
#include "gamedata/scenario.h"
#include "graphics/dib.h"
#include "graphics/dibpal.h"
#include "platform/core/datapath.h"

namespace {

// Returns the failure exit code, so that a caller can report and leave in one statement.
int Fail(const CString& message)
{
    std::fprintf(stderr, "quorvel-faces: %s\n", message.GetString());
    return 1;
}

// The slot of a displayed number 1 - 746 given as text, or 0.
int ParseSlot(const std::string& text)
{
    // The limit of three digits is tested before std::stoi, which therefore cannot overflow or
    // throw. Text such as "0" or "747" passes here and is turned down by the range test below.
    if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const int number = std::stoi(text);
    return number >= 1 && number <= FACE_SLOT_COUNT ? SlotFromNumber(number) : 0;
}

// The faces and the face palette of the game folder, as the editor loads them. Making a face file
// needs the palette only; the palettes are read through the graphics store's header scratch, so
// its buffer is made (without it the palettes fail to load).
class CGameFaces {
public:
    BOOL Load(CString& error, bool bFaces = true)
    {
        if (!bFaces)
            GetGraphicsPackStore().AllocateBuffer(CGraphicsPackStore::BUFFER_SIZE);
        else if (!ReloadSmallFaces()) {
            error = FormatString("cannot read the faces of %s", GetFacePackPath().GetString());
            return FALSE;
        }
        CPalettePackStore& palettes = GetPalettePackStore();
        if (!palettes.LoadPalettes() || !CreateFacePalette(m_palette, palettes.GetEntry(FACE_PALETTE_NUMBER))) {
            error = FormatString("cannot read the palettes of %sP_MAIN.VX", GetGameFolder().GetString());
            return FALSE;
        }
        return TRUE;
    }
    // Points into this object, so a CGameFaces must outlive the CFaceSlots built on it; the
    // callers declare it first for that reason.
    CDIBPal* GetPalette() { return &m_palette; }

private:
    CDIBPal m_palette;
};

BOOL EnsureBackup(CString& error)
{
    CTerminalProgress progress("Making FACES.VX");
    if (CreateFaceBackup(&progress, &error))
        return TRUE;
    // CreateFaceBackup may have given its own reason; the general message is used only when it
    // left none.
    if (error.IsEmpty())
        error = FormatString("cannot make the backup %s", GetFaceBackupPath().GetString());
    return FALSE;
}

int ListSlots()
{
    COrvoData data;
    LoadScenario(data);
    FaceFlags flags;
    LoadModifiedFlags(flags);
    // Prints the displayed number, the slot value itself, the label and the modified flag,
    // separated by tabs. The flags are indexed by GetSlotIndex, not by the slot value.
    for (int slot = FACE_SLOT_FIRST; slot <= FACE_SLOT_LAST; ++slot)
        std::printf("%d\t%d\t%s\t%d\n", GetSlotNumber(slot), slot, GetSlotLabel(slot).GetString(), flags[GetSlotIndex(slot)]);
    return 0;
}

int ListFaceFiles()
{
    CPtrList entries;
    ScanFaceFileFolder(entries);
    // Borrows the list's entries in order to sort them by name; they stay valid until
    // DeleteFaceFileEntries, which must therefore come after the printing.
    std::vector<CFaceFileEntry*> sorted;
    for (POSITION pos = entries.GetHeadPosition(); pos;)
        sorted.push_back(static_cast<CFaceFileEntry*>(entries.GetNext(pos)));
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->GetName().Compare(b->GetName()) < 0; });
    for (const CFaceFileEntry* pEntry : sorted) {
        CString type;
        pEntry->GetText(1, type);
        std::printf("%s\t%s\n", pEntry->GetName().GetString(), type.GetString());
    }
    DeleteFaceFileEntries(entries);
    return 0;
}

BOOL WriteBitmap(const std::string& path, CDIB* pImage)
{
    CFile file;
    return file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary) &&
           pImage->Write(file);
}

// export and take: the slot's current faces.
int TakeSlot(const FaceToolOptions& options, int slot)
{
    CGameFaces game;
    CString error;
    if (!game.Load(error))
        return Fail(error);
    CConsoleHost host(options.bYes);
    CFaceSlots slots(host, game.GetPalette());
    if (!slots.TakeInSlot(slot, FALSE))
        return Fail(FormatString("cannot read the faces of slot %d", GetSlotNumber(slot)));
    // TakeInSlot has left the images with the host, which keeps the references. They are not
    // released here and are good only while host lives.
    CDIB* pSmall = host.GetPreviewImage(IDC_PREVIEW_SMALL);
    CDIB* pLarge = host.GetPreviewImage(IDC_PREVIEW_LARGE);
    if (options.strCommand == "take") {
        if (!WriteFaceFile(options.args[1].c_str(), pSmall, pLarge, 0))
            return Fail(FormatString("cannot write %s", options.args[1].c_str()));
        return 0;
    }
    // The small face goes to args[1] and the large one to args[2]. If the second write fails, the
    // first file is already there.
    for (int k = 0; k < 2; ++k)
        if (!WriteBitmap(options.args[1 + k], k == 0 ? pSmall : pLarge))
            return Fail(FormatString("cannot write %s", options.args[1 + k].c_str()));
    return 0;
}

// The reduction make asks for, if the picture allows it: --fit's, --reduce's or 1.
BOOL ChooseReduction(const FaceToolOptions& options, const DecodedPicture& picture, int& nReduction, CString& error)
{
    const int w = picture.nWidth, h = picture.nHeight;
    nReduction = options.bFit ? GetFitReduction(w, h) : options.nReduce;
    // The same limit applies to the value from --fit, the one from --reduce and the default of 1,
    // so a picture can be refused although no reduction was asked for.
    if (nReduction <= GetMaxReduction(w, h))
        return TRUE;
    error = FormatString("a %d x %d picture reduced by 1/%d is smaller than a large face (%d x %d); 1/%d is the most",
                         w, h, nReduction, LARGE_FACE_WIDTH, LARGE_FACE_HEIGHT, GetMaxReduction(w, h));
    return FALSE;
}

int MakeFaceFile(const FaceToolOptions& options)
{
    CGameFaces game;
    CString error;
    // Only the palette is loaded, so a face file can be made without reading the game's small
    // faces.
    if (!game.Load(error, false))
        return Fail(error);
    const std::string& picturePath = options.args[0];
    DecodedPicture decoded;
    if (const PictureError pictureError = ReadPictureFile(picturePath.c_str(), decoded); pictureError != PictureError::None)
        return Fail(FormatString("%s %s", picturePath.c_str(), GetPictureErrorText(pictureError)));
    int nReduction = 1;
    if (!ChooseReduction(options, decoded, nReduction, error))
        return Fail(error);
    CTerminalProgress progress("Mapping colours");
    CDIB* pPicture = LoadReducedPicture(decoded, nReduction, game.GetPalette(), &progress);
    if (!pPicture)
        return Fail(FormatString("cannot read the picture of %s", picturePath.c_str()));
    // The position given by --at is clamped against the reduced picture, not the one in the file,
    // and both faces are cut from the same point.
    const CPoint crop = ClampCropPosition(options.ptAt, pPicture->GetWidth(), pPicture->GetHeight());
    CDIB* pSmall = CutSmallFace(*pPicture, crop, game.GetPalette());
    CDIB* pLarge = CutLargeFace(*pPicture, crop, game.GetPalette());
    pPicture->Release();
    std::vector<BYTE> small(SMALL_FACE_SIZE), large(LARGE_FACE_SIZE);
    // The rows are copied into plain buffers before the images are released below. Either cut may
    // have failed, so both pointers are tested first and the copying is skipped if one is null.
    const BOOL cut = pSmall && pLarge && CopyFaceRows(*pSmall, small.data(), false) && CopyFaceRows(*pLarge, large.data(), false);
    for (CDIB* pFace : {pSmall, pLarge})
        if (pFace)
            pFace->Release();
    if (!cut)
        return Fail("cannot cut the faces out of the picture");
    // Only the large face gets the decoration. Its pixels are made from the colours of the game's
    // face palette, which the cut faces use too.
    if (options.bDecoration)
        ApplyDecorationRows(large.data(), MakeDecorationPixels(GetFacePaletteColours(*game.GetPalette())).data());
    if (!WriteFaceFileBits(options.args[1].c_str(), small.data(), large.data(), 0))
        return Fail(FormatString("cannot write %s", options.args[1].c_str()));
    return 0;
}

// paste, restore and restore-all.
int WriteSlots(const FaceToolOptions& options, int slot)
{
    CString error;
    CGameFaces game;
    // The order matters: the backup is made before the faces are loaded or a slot is written, and
    // a failure there ends the command with the face pack untouched by the steps below.
    if (!EnsureBackup(error) || !game.Load(error))
        return Fail(error);
    CConsoleHost host(options.bYes);
    CFaceSlots slots(host, game.GetPalette());
    // The flags must be loaded before IsModified and the restore calls below, which depend on them
    // to tell changed slots from the game's own.
    slots.LoadModifiedFlags();
    if (options.strCommand == "paste") {
        CDIB *pSmall = nullptr, *pLarge = nullptr;
        if (!ReadFaceFile(options.args[0].c_str(), game.GetPalette(), pSmall, pLarge))
            return Fail(FormatString("%s is not a face file", options.args[0].c_str()));
        // The host takes over both references, so nothing is released here, even if the paste
        // fails. The source is then marked as not being a slot, since the images came from a file.
        host.SetPreviewImage(IDC_PREVIEW_SMALL, pSmall);
        host.SetPreviewImage(IDC_PREVIEW_LARGE, pLarge);
        slots.SetPreviewSource(PREVIEW_NOT_A_SLOT);
        if (!slots.PasteFace(slot, FALSE))
            return Fail(FormatString("cannot write slot %d into %s", GetSlotNumber(slot), GetFacePackPath().GetString()));
        return 0;
    }
    if (options.strCommand == "restore") {
        // A slot without the modified flag is reported as a failure, unlike restore-all, which
        // succeeds when there is nothing to put back.
        if (!slots.IsModified(slot))
            return Fail(FormatString("slot %d holds the game's own faces", GetSlotNumber(slot)));
        if (!slots.RestoreFace(slot, FALSE))
            return Fail(FormatString("cannot restore slot %d into %s", GetSlotNumber(slot), GetFacePackPath().GetString()));
        return 0;
    }
    const CString failure = FormatString("cannot restore the faces into %s", GetFacePackPath().GetString());
    // When this first call returns false, the flags decide what it means: with none set there is
    // nothing to restore and the exit code is 0; with at least one set it is a failure.
    if (!slots.RestoreAllFaces(TRUE))
        return std::count(slots.GetFlags().begin(), slots.GetFlags().end(), 1) ? Fail(failure) : 0;
    // The host remembers a "no" to the question, which separates a refusal from a failed write.
    // Both end with exit code 1, only the message differs.
    if (!slots.RestoreAllFaces(FALSE))
        return Fail(host.WasDeclined() ? CString("nothing restored") : failure);
    return 0;
}

// The editor's own start-up check of the game folder; changes nothing.
int CheckGame()
{
    const CGameCheck check = CheckGameFolder();
    // An empty log means the check passed; otherwise the log is the message.
    if (!check.strLog.IsEmpty()) {
        std::fprintf(stderr, "%s\n", check.strLog.GetString());
        return 1;
    }
    std::printf("%s holds the game's files\n", GetGameFolder().GetString());
    return 0;
}

} // namespace

int RunFaceTool(const FaceToolOptions& options)
{
    const std::string& command = options.strCommand;
    // The arguments are indexed without a check, so the caller must have compared their number
    // with the command first. Commands that take no slot get FACE_SLOT_FIRST, merely to pass the
    // test for 0 below.
    const int slot = command == "export" || command == "take" || command == "restore" ? ParseSlot(options.args[0])
                     : command == "paste"                                           ? ParseSlot(options.args[1])
                                                                                    : FACE_SLOT_FIRST;
    if (!slot) {
        std::fprintf(stderr, "quorvel-faces: slots are numbered 1 to %d\n", FACE_SLOT_COUNT);
        return 2;
    }
    if (command == "list")
        return ListSlots();
    if (command == "files")
        return ListFaceFiles();
    if (command == "check")
        return CheckGame();
    if (command == "export" || command == "take")
        return TakeSlot(options, slot);
    if (command == "make")
        return MakeFaceFile(options);
    // Whatever is left comes here, and WriteSlots treats a command that is neither paste nor
    // restore as restore-all. A new command must be dispatched above this line.
    return WriteSlots(options, slot);
}
