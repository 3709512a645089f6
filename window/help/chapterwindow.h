#pragma once

#include "toolwindow.h"

// One chapter of the guide in a window of its own, as a tool shows its
// rules (返済プラン比較's 計算方法について): the chapter's file from docs/ja/,
// F1 opening 使い方 at `helpHeading`.
class ChapterWindow : public ToolWindow {
    Q_OBJECT

public:
    ChapterWindow(const QString& name, const QString& title, const QString& chapter, const QString& helpHeading,
                  QWidget* owner);
};
