// Progress of a long face-data operation, shown by the caller (a progress window, a terminal bar).
#pragma once

class CFaceProgress {
public:
    virtual ~CFaceProgress() = default;
    // Shows the progress with the range 0 to nUpper, at 0.
    virtual void Begin(int nUpper) = 0;
    virtual void SetPos(int nPos) = 0;
    // Takes the progress away again.
    virtual void End() = 0;
};
