#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace zumar::params {

class DataSetModel;
class TdmLocIdentificador;

// Pick list of one of the court's code lists, chosen by the "tag" property (see
// TdmLocIdentificador). Closes accepted with the chosen row current in dm()->CdsIdent.
class TFrmLocIdentificador : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLocIdentificador(QWidget* parent = nullptr);
    ~TFrmLocIdentificador() override;

    void FormShow();   // reads the tag: fills the list, the title and the first column's caption
    TdmLocIdentificador* dm() const { return m_dm.get(); }
    QString identificador() const;   // the code of the current row

    QLabel* PnTitulo = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<TdmLocIdentificador> m_dm;
    std::unique_ptr<DataSetModel> m_modelo;
};

} // namespace zumar::params
