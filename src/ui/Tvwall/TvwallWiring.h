#pragma once

class CUiContext;

// The client's own TV-wall page serves page type 6.
void RegisterTvwallUi(CUiContext& ui);
