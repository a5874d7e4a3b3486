// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

// Prints the memory a team's picture takes while it is read and cropped, above what the program used
// before (the peak resident size, Linux only): a PNG of 20,000 x 20,000 pixels, a phone's photo as a JPEG
// of 8000 x 6000 and as a PNG of 4000 x 3000, and a GIF of a thousand frames.
void measurePictureMemory();
