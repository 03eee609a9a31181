// The system file "svd_sys.sav": read with either answer to the deletion question, then written
// back from what was read.
#include "gamedata/systemfile.h"
#include "support/fuzzfolder.h"

namespace {

class CFixedAnswer : public CAskUser {
public:
    explicit CFixedAnswer(BOOL bYes) : m_bYes(bYes) {}
    BOOL AskYesNo(const CString&) override { return m_bYes; }

private:
    BOOL m_bYes;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzFile(SYSTEM_FILE_NAME, data, size);
    // The first byte's low bit answers the question, so both ways are reached.
    CFixedAnswer answer(size > 0 && (data[0] & 1));
    PrepareSystemFile(path.c_str(), answer);
    return 0;
}
