/*
 * Builds nested reasons and renders them as English by recursing through their values.
 */
#include "Reason.h"

Reason Reason::joined(const std::vector<Reason>& parts, const Reason& pair)
{
    if (parts.empty())
        return Reason{};
    Reason all = parts.front();
    // Nests to the left: a, b, c with "%1, %2" becomes "%1, %2" of (a, b) and c.
    for (std::size_t i = 1; i < parts.size(); ++i)
        all = Reason{pair.Template, {std::move(all), parts[i]}, false};
    return all;
}

std::string Reason::english() const
{
    if (Literal)
        return Template;
    std::string text;
    for (std::size_t at = 0; at < Template.size(); ++at) {
        const bool placeholder = Template[at] == '%' && at + 1 < Template.size() && Template[at + 1] >= '1'
            && Template[at + 1] <= '9' && std::size_t(Template[at + 1] - '1') < Values.size();
        if (placeholder) {
            // Inserted text is not scanned again, so a "%1" inside a path stays as it is.
            text += Values[std::size_t(Template[++at] - '1')].english();
            continue;
        }
        text += Template[at];
    }
    return text;
}
