// A full-size face pack (25 MB, made once per test program) and, per test, a game folder holding
// a copy of it and an empty face-file folder, with the data-location setting pointing at both.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facedata/facelayout.h"
#include "platform/core/cstring.h"
#include "support/tempdir.h"

// The pixel byte i of a slot's large or small face in the fixture pack (top row first); seed
// tells apart pictures written by tests.
BYTE FacePixel(int slot, bool large, int i, int seed = 0);
std::vector<BYTE> FacePicture(int slot, bool large, int seed = 0);

class FacePackTest : public ::testing::Test {
protected:
    FacePackTest();
    ~FacePackTest() override;

    std::string GameFolder() const { return m_dir.folder() + "game/"; }
    std::string FaceFolder() const { return m_dir.folder() + "faces/"; }
    std::string PackPath() const { return GameFolder() + FACE_PACK_NAME; }
    std::string BackupPath() const { return FaceFolder() + FACE_BACKUP_NAME; }

    // The pack's bytes as the fixture made them.
    static const std::string& OriginalPack();
    // The backup that CreateFaceBackup makes from the original pack.
    static std::string ExpectedBackup();

private:
    TempDir m_dir{MemoryTempBase()};
    CString m_strOldGame;
    CString m_strOldFaces;
};

class CDIBPal;
// A face palette for tests: entry i is (i, 255 − i, i / 2).
CDIBPal& TestFacePalette();
