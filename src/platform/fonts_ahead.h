#pragma once

#include <future>
#include <thread>

namespace corvasse::platform {

// The system's fonts made ready on another core while the program starts.
// The first text drawn otherwise waits on the main thread for the font
// configuration to be read, for the toolkit's list of fonts to be filled and
// for the table that blends glyphs into pixels to be made, several
// milliseconds before the splash can show its name. The configuration is
// read while the application connects to the display; the rest is done once
// the application exists (the toolkit's font list needs it).
class FontsAhead
{
public:
    // Starts reading the font configuration.
    FontsAhead();
    FontsAhead(const FontsAhead &) = delete;
    FontsAhead &operator=(const FontsAhead &) = delete;
    // Waits for the work; it must end before the application it uses.
    ~FontsAhead();

    // The application exists, the one the program keeps: its font list is
    // filled next. Once; a program that ends before never fills it.
    void applicationMade();

private:
    std::promise<bool> m_application;
    bool m_told = false;
    std::thread m_worker;
};

} // namespace corvasse::platform
