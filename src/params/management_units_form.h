#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace zumar::params {

class EntidadesModel;
class TdmTolveEntidade;

// The screen where the accountant fills in each entity's code in the court's register of
// management units. Modal; the data module lives from FormShow to the form's end, and
// edits not confirmed with OK are dropped without a question.
class TFTolveEntidade : public QDialog {
    Q_OBJECT
public:
    explicit TFTolveEntidade(QWidget* parent = nullptr);
    ~TFTolveEntidade() override;

    // Creates the data module and loads the entities; a load error reaches the caller.
    void FormShow();
    TdmTolveEntidade* dm() const { return m_dm.get(); }

    QTableView* DBGrid1 = nullptr;
    QLabel* PnTitulo = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btncancelar = nullptr;

private:
    void btnOKClick();
    void Label1Click();

    std::unique_ptr<TdmTolveEntidade> m_dm;
    std::unique_ptr<EntidadesModel> m_modelo;
};

// The main window's "Unidade Gestora" command: loads, shows modally and frees the screen.
void abreUnidadeGestora(QWidget* parent);

} // namespace zumar::params
