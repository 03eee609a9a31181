// quorvel-faces: the face slots, face files and backup of a game folder from the command line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "facetool.h"
#include "platform/core/datapath.h"

namespace {

// The commands and their arguments are listed again in HasRightArguments, and the slot count is
// written out as 746, so changes there must be repeated here.
const char kUsage[] =
    "usage: quorvel-faces [--game DIR] [--faces DIR] COMMAND ...\n"
    "  list                               slots: number, graphic ID, label, modified flag\n"
    "  export N SMALL.bmp LARGE.bmp       slot N's faces as 8-bit bitmaps\n"
    "  take N OUT.vx                      a face file of slot N's faces\n"
    "  make PICTURE OUT.vx [--reduce N | --fit] [--at X,Y] [--decoration]\n"
    "                                     a face file from a BMP, PNG or JPEG picture,\n"
    "                                     reduced by 1/N (each N x N block averaged) or by\n"
    "                                     the least 1/N that fits 800 x 600, cropped at X,Y\n"
    "                                     of the reduced picture\n"
    "  paste FILE.vx N                    writes a face file onto slot N\n"
    "  restore N                          puts back slot N's original faces\n"
    "  restore-all [--yes]                puts back every changed slot\n"
    "  files                              the face files of the face-file folder\n"
    "  check                              whether the game folder holds what the editor\n"
    "                                     reads; names the first file missing or damaged\n"
    "Slots are numbered 1 to 746. Without --game the program must lie in <game>/QUILLBAY/;\n"
    "the face-file folder is then the program's folder, else DIR/QUILLBAY/ unless --faces.\n"
    "  --help                             this text\n";

// Returns 2, the exit code for misuse, so that main can return the call itself. Without a problem
// text only the usage is printed.
int Usage(const char* pszProblem = nullptr)
{
    if (pszProblem)
        std::fprintf(stderr, "quorvel-faces: %s\n", pszProblem);
    std::fputs(kUsage, stderr);
    return 2;
}

std::string AsFolder(std::string path)
{
    // The folder names are put in front of file names by plain joining, which needs the closing
    // slash. An empty path stays empty, since adding a slash would turn it into the root folder.
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

// A whole number of 1 or more, digits only.
bool ParseReduce(const char* text, int& n)
{
    const size_t digits = std::strspn(text, "0123456789");
    // At most nine digits keep the value under 999,999,999, which fits an int, so std::atoi cannot
    // overflow. "12x" fails because the digits end before the text does, and "0" fails in the last
    // test.
    if (digits == 0 || text[digits] != '\0' || digits > 9)
        return false;
    n = std::atoi(text);
    return n >= 1;
}

bool ParseAt(const char* text, CPoint& pt)
{
    int x = 0, y = 0, used = 0;
    // %n stores how many characters were read and is not counted in the result, hence 2. For
    // "10,20" it stores 5, where the text ends; for "10,20x" an x stands there and the text is
    // refused. Negative numbers pass, and MakeFaceFile clamps the position later.
    if (std::sscanf(text, "%d,%d%n", &x, &y, &used) != 2 || text[used] != '\0')
        return false;
    pt = CPoint(x, y);
    return true;
}

// Options anywhere on the line; everything else is the command and its arguments.
const char* ParseArguments(int argc, char** argv, FaceToolOptions& options)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(arg, "--game") || !std::strcmp(arg, "--faces") || !std::strcmp(arg, "--at") ||
            !std::strcmp(arg, "--reduce")) {
            if (!hasValue)
                return "an option is missing its value";
            // Moves past the value, so the loop does not read it as an option or argument. The
            // value is taken as it stands, even with a leading minus sign, as in --at -5,3.
            const char* value = argv[++i];
            if (!std::strcmp(arg, "--game"))
                options.strGame = value;
            else if (!std::strcmp(arg, "--faces"))
                options.strFaces = value;
            else if (!std::strcmp(arg, "--reduce")) {
                if (!ParseReduce(value, options.nReduce))
                    return "--reduce takes a whole number of 1 or more";
                // Remembered apart from nReduce, because --reduce 1 gives the same number as the
                // default and must still clash with --fit.
                options.bReduce = true;
            } else if (!ParseAt(value, options.ptAt))
                return "--at takes X,Y";
            options.bAt = options.bAt || !std::strcmp(arg, "--at");
        } else if (!std::strcmp(arg, "--yes")) {
            options.bYes = true;
        } else if (!std::strcmp(arg, "--help")) {
            options.bHelp = true;
        } else if (!std::strcmp(arg, "--decoration")) {
            options.bDecoration = true;
        } else if (!std::strcmp(arg, "--fit")) {
            options.bFit = true;
        } else if (arg[0] == '-' && arg[1] != '\0') {
            // A lone "-" does not count as an option and goes on to the command and arguments.
            return "unknown option";
        } else if (options.strCommand.empty()) {
            options.strCommand = arg;
        } else {
            options.args.push_back(arg);
        }
    }
    // Tested after the loop, so the order of the two options does not matter.
    if (options.bFit && options.bReduce)
        return "--fit and --reduce cannot be given together";
    return nullptr;
}

bool HasRightArguments(const FaceToolOptions& options)
{
    // The exact number of arguments for each command. RunFaceTool indexes args on the strength of
    // this table and falls through to restore-all for a name it does not know, so unknown commands
    // have to be stopped here.
    static const std::map<std::string, size_t> counts = {{"list", 0}, {"export", 3}, {"take", 2}, {"make", 2},
                                                         {"paste", 2}, {"restore", 1}, {"restore-all", 0}, {"files", 0},
                                                         {"check", 0}};
    const auto it = counts.find(options.strCommand);
    if (it == counts.end() || it->second != options.args.size())
        return false;
    const bool makes = options.strCommand == "make";
    const bool makeOptions = options.bAt || options.bDecoration || options.bFit || options.bReduce;
    // Options that would have no effect are refused: "list --fit" and "export" with --yes both
    // lead to the usage text.
    return (makes || !makeOptions) && (options.strCommand == "restore-all" || !options.bYes);
}

// The commands that read or write the face-file folder (face files, the backup and its flags);
// make, export and take write where they are told.
bool UsesFaceFileFolder(const std::string& command)
{
    return command == "list" || command == "files" || command == "paste" || command == "restore" ||
           command == "restore-all";
}

} // namespace

int main(int argc, char** argv)
{
    FaceToolOptions options;
    if (const char* problem = ParseArguments(argc, argv, options))
        return Usage(problem);
    // Comes before the argument check, so --help works without a command. It prints to standard
    // output with exit code 0, while misuse goes to standard error with 2.
    if (options.bHelp) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!HasRightArguments(options))
        return Usage();
    if (!options.strGame.empty()) {
        const std::string game = AsFolder(options.strGame);
        // With --game demo the folders become "demo/" and "demo/QUILLBAY/"; --faces replaces the
        // second one only.
        const std::string faces = options.strFaces.empty() ? game + "QUILLBAY/" : AsFolder(options.strFaces);
        SetDataFolders(game.c_str(), faces.c_str());
    } else if (!options.strFaces.empty()) {
        // Only the face-file folder was given, so the game folder already in force is set again
        // unchanged.
        SetDataFolders(GetGameFolder(), AsFolder(options.strFaces).c_str());
    }
    // Listing face files reads the face-file folder alone, so it works without a game folder.
    const bool needsGame = options.strCommand != "files";
    if (needsGame && GetGameFolder().IsEmpty()) {
        std::fprintf(stderr, "quorvel-faces: no game folder: install the program in <game>/QUILLBAY/ or give --game DIR\n");
        return 1;
    }
    if (GetFaceFileFolder().IsEmpty()) {
        std::fprintf(stderr, "quorvel-faces: no face-file folder: give --faces DIR\n");
        return 1;
    }
    // Tested only for commands that use the folder; the others can run even if it does not exist.
    if (UsesFaceFileFolder(options.strCommand) && !std::filesystem::is_directory(GetFaceFileFolder().GetString())) {
        std::fprintf(stderr, "quorvel-faces: the face-file folder %s does not exist\n", GetFaceFileFolder().GetString());
        return 1;
    }
    const int result = RunFaceTool(options);
    // A slot number out of range is found only in RunFaceTool, which has printed its own line by
    // now; the usage text follows it.
    if (result == 2)
        Usage();
    return result;
}
