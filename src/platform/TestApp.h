#pragma once
// For test programs: makes sure a QApplication exists (fonts, widgets and pixmaps need one).
// Without a display it runs on the offscreen platform. Call it from a test's SetUp or a global
// test environment; never at static-initialisation time (test discovery runs the binary too).

class QApplication;

namespace platform {

QApplication& ensureApplication();

}  // namespace platform
