#include <gtest/gtest.h>

#include "platform/core/fileuri.h"

TEST(FileUri, DroppedNamesBecomeLocalPaths)
{
    struct Case {
        const char* pszName;
        const char* pszPath;
    };
    const Case cases[] = {
        {"/home/a/photo.png", "/home/a/photo.png"},              // a path stays as it is
        {"/home/a/100%.png", "/home/a/100%.png"},                // even with a '%'
        {"file:///home/a/my%20photo.png", "/home/a/my photo.png"},
        {"file://localhost/home/a/x.png\r\n", "/home/a/x.png"},  // a line of a URI list
        {"file:///home/%E5%86%99%E7%9C%9F.jpg", "/home/写真.jpg"}, // UTF-8 escaped
        {"file:///home/a/b%2fc.png", "/home/a/b/c.png"},
        {"file://elsewhere/home/a/x.png", ""},                   // another host
        {"http://example.com/x.png", ""},                        // another scheme
        {"file:///home/a/bad%2.png", ""},                        // a broken escape
        {"file:///home/a/nul%00.png", ""},
        {"file://", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PathFromDroppedName(c.pszName), c.pszPath) << c.pszName;
}
