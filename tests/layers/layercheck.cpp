// The `layers` test: every include in the sources points down the layers, and inside the platform
// down its rooms. Each argument after the source folder is one ordered list, lowest first, of folders
// below that source folder; a file belongs to the longest folder of a list that holds it. Prints each
// include that points up, with its file and line; the exit code is the number of them (at most 1).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Order = std::vector<std::string>;

Order SplitList(const std::string& s)
{
    Order out;
    size_t nStart = 0;
    for (size_t n = s.find(';'); ; n = s.find(';', nStart)) {
        out.push_back(s.substr(nStart, n - nStart));
        if (n == std::string::npos) return out;
        nStart = n + 1;
    }
}

// The rank of the longest folder of the order that holds the path (relative to the sources).
std::optional<size_t> RankOf(const Order& order, const std::string& strPath)
{
    std::optional<size_t> rank;
    size_t nLongest = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const std::string& folder = order[i];
        if (strPath.starts_with(folder + "/") && folder.size() > nLongest) {
            rank = i;
            nLongest = folder.size();
        }
    }
    return rank;
}

int CheckFile(const fs::path& root, const fs::path& file, const std::vector<Order>& orders)
{
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    const std::string strFile = fs::relative(file, root).generic_string();
    std::ifstream in(file);
    std::string strLine;
    int nFaults = 0;
    for (int nLine = 1; std::getline(in, strLine); ++nLine) {
        std::smatch m;
        if (!std::regex_search(strLine, m, kInclude)) continue;
        for (const Order& order : orders) {
            const auto from = RankOf(order, strFile), to = RankOf(order, m[1].str());
            if (from && to && *to > *from) {
                std::cout << strFile << ":" << nLine << ": includes \"" << m[1] << "\", from " << order[*from]
                          << " up to " << order[*to] << "\n";
                ++nFaults;
            }
        }
    }
    return nFaults;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: layercheck SOURCE_FOLDER ORDER [ORDER...]  (ORDER: folders, lowest first, ;-separated)\n";
        return 2;
    }
    const fs::path root(argv[1]);
    std::vector<Order> orders;
    for (int i = 2; i < argc; ++i) orders.push_back(SplitList(argv[i]));
    int nFaults = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) nFaults += CheckFile(root, entry.path(), orders);
    }
    if (nFaults) std::cout << nFaults << " include(s) point up the layers\n";
    return std::min(nFaults, 1);
}
