/*
 * Drops a lone ampersand and keeps one of each adjacent pair, read left to right, so "&&&" gives
 * "&".
 */
#include "toolkit/Captions.h"

namespace zirta::ui {

std::string captionAsDrawn(std::string_view caption)
{
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out.push_back('&');
                ++i;
            }
            continue;
        }
        out.push_back(caption[i]);
    }
    return out;
}

} // namespace zirta::ui
