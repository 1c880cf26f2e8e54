#include "app/LoomdaleApplication.h"

// The program entry: the framework's standard start-up of a GUI application with the
// application object, its event loop, then shutdown; returns the application's exit code.
START_JUCE_APPLICATION (LoomdaleApplication)
