// The sample portraits in the forms users' pictures come in: PNG, JPEG (one stored turned, with an
// Exif orientation) and a bitmap with the 124-byte header image tools write today.
#pragma once

#include <string>

#include "platform/core/types.h"

// Writes the variants of the folder's portrait_photo.bmp and portrait_small.bmp beside them.
BOOL WritePictureSamples(const std::string& samples);
