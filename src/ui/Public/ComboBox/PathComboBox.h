#pragma once

#include <QComboBox>

// A file or folder path field whose popup is the client's file dialog.
class CPathComboBox : public QComboBox
{
    Q_OBJECT
public:
    enum PathType { SaveFile = 0, OpenFile = 1, Folder = 2, OpenFiles = 3 };

    explicit CPathComboBox(QWidget* parent = nullptr);

    void SetPathType(int type);
    int PathTypeValue() const { return m_pathType; }
    void SetCaption(const QString& caption) { m_caption = caption; }
    QString Caption() const { return m_caption; }
    void SetFilter(const QString& filter) { m_filter = filter; }
    void showPopup() override;

    // The extension a save path gets from a filter such as "XML(*.xml)".
    static QString FilterExtension(const QString& filter);
    // The path as the field shows it: cut in the middle when it is too long, so that the
    // start of the path and its last folder or file stay in sight.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_pathType = SaveFile;
    QString m_caption;
    QString m_filter;
};
