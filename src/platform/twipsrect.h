#pragma once

// A control's place in twips (1/1440 inch), kept exactly as designed. Plain
// data without Qt, so core layout rules can hand places to the windows.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const TwipsRect& a, const TwipsRect& b) {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    }
};
