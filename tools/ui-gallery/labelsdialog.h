// CLabelsDialog: a skinned dialog whose panel shows colour labels: transparent ones over the panel
// and opaque ones on their own background, in the default colours and in colours of their own, and
// relabelled ones, which change their text a while after the dialog comes up and show no trace of
// the first one.
#pragma once

#include <memory>
#include <vector>

#include "skindialog.h"
#include "ui/colorstatic.h"

class CLabelsDialog : public CSkinDialog {
public:
    static constexpr UINT kRelabelMs = 1000;

    CLabelsDialog();
    // The labels go with the window.
    ~CLabelsDialog() override { DestroyWindow(); }

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent) override;

private:
    std::vector<std::unique_ptr<CColorStatic>> m_aLabels;
};
