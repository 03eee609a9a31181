#include <cstdio>

#include "app/apptitle.h"
#include "platform/core/datapath.h"

int main()
{
    std::printf("%s\n", kAppTitle);
    std::printf("game folder: %s\n", GetGameFolder().GetString());
    std::printf("face-file folder: %s\n", GetFaceFileFolder().GetString());
    return 0;
}
