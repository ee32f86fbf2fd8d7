// The graph window of a solver window: the picture of the equation (typeset/
// graph) to explore with the wheel, the keys and the mouse, the marked
// points beside it as text for reading and for screen readers, and the
// picture copied or saved as PNG or SVG. One per solver window, a child of
// it, closed with it, following each later solve like the worked solution.
#pragma once

#include "typeset/graph.h"
#include "working/graph.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

class QIODevice;
class QLabel;
class QVBoxLayout;

namespace windows
{

// The picture: zoom with the wheel and + / −, move by dragging and with the
// arrow keys, Home back to the framing; the point under the pointer in the
// bottom-left corner.
class GraphView : public QWidget
{
    Q_OBJECT

  public:
    explicit GraphView(QWidget* parent);

    void setGraph(const working::Graph* graph);
    const typeset::Framing& framing() const { return framing_; }
    // The picture as it stands, laid out for the widget's size.
    const typeset::GraphPicture& picture() const;

    void zoom(double factor); // > 1 shows more, about the middle
    void reset();
    // Draws again in the notation now in effect.
    void restyle();
    // The point under the pointer, as the corner writes it; empty when the
    // pointer is elsewhere.
    QString pointerText() const { return pointerText_; }

    QSize sizeHint() const override { return {560, 440}; }
    QSize minimumSizeHint() const override { return {240, 200}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void setView(const typeset::View& view);
    void pointAt(QPointF pixel);

    const working::Graph* graph_ = nullptr;
    typeset::Framing framing_;
    bool moved_ = false;
    mutable std::optional<typeset::GraphPicture> picture_;
    std::optional<QPointF> dragFrom_;
    QString pointerText_;
};

class GraphWindow : public QWidget
{
    Q_OBJECT

  public:
    explicit GraphWindow(QWidget* owner);

    void setGraph(const working::Graph& graph);
    const working::Graph& graph() const { return graph_; }
    GraphView* view() const { return view_; }

    // The picture with its sentence, on white paper, as copied and saved;
    // `scale` pixels per pixel of the window.
    QImage image(qreal scale = 2) const;
    // The image to the clipboard.
    void copy() const;
    // Writes the picture as PNG or, for a name ending in .svg, as SVG; on
    // failure says why in `error`.
    bool save(const QString& path, QString* error = nullptr) const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void saveAs();
    bool write(QIODevice& file, bool svg, QString* error) const;
    void rebuildText();

    working::Graph graph_;
    GraphView* view_ = nullptr;
    QWidget* text_ = nullptr;
    QVBoxLayout* lines_ = nullptr;
};

// Opens the graph of `owner` with `graph`, or brings the open one to the
// front with it.
GraphWindow* ShowGraph(QWidget* owner, const working::Graph& graph);

// The open graph of `owner`, or none.
GraphWindow* OpenGraph(QWidget* owner);

// An open graph follows each solve: `graph` is asked only then.
template <class MakeGraph> void FollowGraph(QWidget* owner, MakeGraph graph)
{
    if (GraphWindow* window = OpenGraph(owner))
        window->setGraph(graph());
}

} // namespace windows
