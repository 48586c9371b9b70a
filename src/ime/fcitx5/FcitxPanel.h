#pragma once

#include <fcitx/inputcontext.h>

#include <functional>
#include <string>
#include <vector>

/// What an input context shows of the quillmaren input methods: the pending trigger as preedit
/// and the candidate list with its highlight (all empty: nothing shows).
struct PanelContent {
    std::string preedit;
    std::vector<std::string> candidates;
    int highlight = -1;
    bool operator==(const PanelContent &) const = default;
};

/// Called when the user clicks a candidate in fcitx5's candidate window.
using CandidatePicked = std::function<void(fcitx::InputContext *, const std::string &symbol)>;

/// Shows content on the input context: the preedit underlined in the application where it can
/// show one, else in fcitx5's own panel; the candidates in fcitx5's candidate list, labelled
/// 1-9 and 0 as the digits that pick them.
void ShowPanel(fcitx::InputContext &ic, const PanelContent &content, const CandidatePicked &picked);
