#pragma once
// A user's hand on a scroll bar: a click on its arrow, its thumb dragged.
// The events go where the user's would, so a disabled bar takes none.

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

// The centre of one part of the bar (its arrows, its thumb) as the style draws it.
inline QPoint CentroDaParteDaBarra(const QScrollBar& barra, QStyle::SubControl parte)
{
    QStyleOptionSlider o;
    o.initFrom(&barra);
    o.orientation = barra.orientation();
    if (barra.orientation() == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
    o.minimum = barra.minimum();
    o.maximum = barra.maximum();
    o.sliderPosition = barra.sliderPosition();
    o.sliderValue = barra.value();
    o.singleStep = barra.singleStep();
    o.pageStep = barra.pageStep();
    o.subControls = QStyle::SC_All;
    return barra.style()->subControlRect(QStyle::CC_ScrollBar, &o, parte, &barra).center();
}

// One click on the arrow that moves the plan on (right or down).
inline void ClicaSetaDaBarra(QScrollBar& barra)
{
    QTest::mouseClick(&barra, Qt::LeftButton, {}, CentroDaParteDaBarra(barra, QStyle::SC_ScrollBarAddLine));
}

// The thumb pressed, dragged `pixels` along the bar and released there.
inline void ArrastaCursorDaBarra(QScrollBar& barra, int pixels)
{
    const QPoint inicio = CentroDaParteDaBarra(barra, QStyle::SC_ScrollBarSlider);
    const QPoint fim = inicio + (barra.orientation() == Qt::Horizontal ? QPoint(pixels, 0) : QPoint(0, pixels));
    QTest::mousePress(&barra, Qt::LeftButton, {}, inicio);
    QMouseEvent movimento(QEvent::MouseMove, fim, barra.mapToGlobal(fim), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&barra, &movimento);
    QTest::mouseRelease(&barra, Qt::LeftButton, {}, fim);
}
