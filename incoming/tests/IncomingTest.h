#pragma once
// The fixture of the incoming-note tests: the frame's fixture plus what
// every case of the list and the detail starts from - the unified incoming
// notes switched on, two companies (1 in MG, the session's, and 2 in SP),
// the currency, three document models (55 electronic NF-e, 01 paper, 57
// electronic CT-e), a purchase and a return category, two suppliers and a
// customer - and helpers that add notes and open the list.
#include <functional>
#include <string>
#include <vector>

#include "frame/RotinasDataSet.h"
#include "frame/tests/FrameTest.h"
#include "platform/db/Packages.h"
#include "platform/db/Query.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Nota_Entrada_Novo;

// What no save may leave: a note that holds items without the tax lines
// made from them (an invariant of the fault checks).
inline constexpr const char* kNotaSemTributacao = R"sql(
SELECT N.NOTA_ENTRADA || ' has items but no tax lines'
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_ENTRADA I
                WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
                    WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
)sql";

// Runs `acao` once, while the first message dialog whose text contains
// `trecho` is on the screen, then lets the scripted person answer it: what
// another workstation does while a clerk reads a question.
class AoPerguntar : public Interaction {
 public:
  AoPerguntar(ScriptedInteraction& ui, std::string trecho, std::function<void()> acao);
  ~AoPerguntar() override;
  TModalResult messageDlg(const std::string& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                          int helpContext) override;
  int messageBox(const std::string& text, const std::string& caption, int flags) override;
  void showMessage(const std::string& text) override { ui_.showMessage(text); }
  bool inputQuery(const std::string& caption, const std::string& prompt,
                  std::string& value) override {
    return ui_.inputQuery(caption, prompt, value);
  }
  bool executeDialog(TCommonDialog& dialog) override { return ui_.executeDialog(dialog); }
  void runModal(TForm& form) override { ui_.runModal(form); }
  bool Executou() const { return !acao_; }

 private:
  void Confere(const std::string& text);
  ScriptedInteraction& ui_;
  std::string trecho_;
  std::function<void()> acao_;
};

class IncomingTest : public FrameTest {
 protected:
  explicit IncomingTest(const std::string& usuario = "VORTA");
  void TearDown() override;

  // 15/03/2024, the day of FrameTest::kInicio.
  static constexpr double kHoje = 45366.0;
  // Categories: a purchase on model 55, a return (customers issue it).
  static constexpr int kCompra = 1;
  static constexpr int kDevolucao = 2;
  // Suppliers 50 ("FRIGORIFICO BOI GORDO", SP) and 51 ("EMBALAGENS 10%_OFF", MG);
  // customer 60 ("ACOUGUE CENTRAL").
  static constexpr int kBoiGordo = 50;
  static constexpr int kEmbalagens = 51;
  static constexpr int kAcougue = 60;

  // A note of the list's shape. `colunas` adds "COLUNA = valor" pairs
  // written as SQL (for the columns a case is about).
  struct Nota {
    int sequencial;
    int numero;
    std::string situacao = "A";
    double entrada = kHoje;
    int fornecedor = kBoiGordo;
    int empresa = 1;
    int categoria = kCompra;
    std::vector<std::pair<std::string, std::string>> colunas = {};
  };
  void InsereNota(const Nota& nota);

  // A 44-digit access key with its check digit: state code, year and month
  // (AAMM), the issuer's CNPJ digits, model, series and number.
  static std::string Chave(int uf, const std::string& aamm, const std::string& cnpj, int modelo,
                           int serie, int numero);

  // The automatic incoming tax in force from 01/01/2024 with the rules of
  // the purchase category within MG: ICMS 31 (the CFOP, CST 000 at 12%),
  // IPI 32 (CST 003) and PIS/COFINS 33 (that CST and rates).
  void RegrasImpostoAutomatico(int cfop, const std::string& pisCofins, double pis, double cofins);

  // Creates the list into F_Nota_Entrada_Novo through the application and
  // shows it on the notes tab.
  TF_Nota_Entrada_Novo& AbreLista();
  // Releases the list (and the detail it owns), so that the next case of a
  // table opens them afresh.
  void FechaLista();
  // The note numbers the notes tab lists, in its order.
  std::vector<int> NumerosListados();
  // Searches the notes tab: field, operator and value as the clerk picks them.
  void Pesquisa(const std::string& campo, const std::string& operador, const std::string& valor);

  // Opens note `numero` of the list on the detail screen for change, runs
  // `acao` and leaves without saving the header.
  void NaNota(int numero, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& acao);

  // Leaves a detail screen without saving, answering the question it asks
  // when its record holds changes.
  template <class Tela>
  void SaiSemGravar(Tela& tela, TQuery* registro) {
    if (registro->UpdatesPending() || RegistroAlterado(registro))
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    tela.B_Sair->userClick();
  }

  TF_Nota_Entrada_Novo* lista{};

  // From here on the database's validation of note `sequencial` finds these
  // pending divergences, (TIPO, TIPO_DIVERGENCIA), and the note already
  // holds them, as its last closing left them; the fixture's validation is
  // back at the end of the case.
  // The clerk's answer to a divergence write-off's justification dialog:
  // an empty text cancels it.
  void JustificaBaixa(const std::string& texto);
  void ValidacaoEncontra(std::vector<std::pair<std::string, std::string>> linhas,
                         int sequencial = 1);

 private:
  PackageRoutine validacaoOriginal_;
  bool trocouValidacao_ = false;
};

}  // namespace vorta
