#pragma once

#include <memory>

namespace engine {

class Pen;

/// The interface's typeface, loaded on first use as a `Global`. Throws, naming the file, when it is not installed.
class Font {
public:
    Font();
    ~Font();

    /// In ems.
    float Advance(char32_t code);
    /// Adds the letter's outline to the pen's path: in ems, with y down from the left end of its baseline.
    void Trace(char32_t code, Pen& pen);

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
};

}  // namespace engine
