// The tab "Imp&ostos": the note's tax lines in two groups - the fiscal
// book's ICMS/IPI/PIS/COFINS/ISS lines, which the database makes from the
// items for one nature of operation and the clerk completes with exempt or
// other amounts, and the other (mostly withheld) taxes the clerk types.
#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSequencia.h"
#include "incoming/TelaTributosNotaEntrada.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "incoming/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

// The fiscal book's lines; a freight note keeps its ISS among the other
// taxes.
constexpr const char* kSqlGridTributacao = R"sql(
SELECT /*PRG #1754*/ T.*,
       DECODE(T.CODIGO_TIPO_IMPOSTO,
              1, DECODE((SELECT MAX(C.CODIGO_PAIS_EMPRESA) FROM VORTA.CONFIG_VORTA C), 5860, 'IVA', 'ICMS'),
              2, 'IPI', 3, 'PIS', 4, 'COFINS', 11, 'ISS') TIPO_IMPOSTO
  FROM VORTA_MAT.V_TRIBUTACAO_ENTRADA T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND T.CODIGO_TIPO_TRIBUTACAO IN (1, 2, 3, 4, 5)
   AND ((NVL(:FRETE, 0) = 0 AND T.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4, 11))
        OR (NVL(:FRETE, 0) = 1 AND T.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4)))
 ORDER BY TIPO_IMPOSTO
)sql";

// The other taxes; outside Brazil every tax of the note is one of them.
constexpr const char* kSqlOutraTributacao = R"sql(
SELECT /*PRG #1754*/ T.*, TI.DESCRICAO NOME_IMPOSTO, TI.RETENCAO_FONTE, TI.BASE_CALCULO_CUMULATIVA,
       TI.TIPO_ALIQUOTA_IMP_RETENCAO
  FROM VORTA_MAT.V_TRIBUTACAO_ENTRADA T, VORTA_FIS.TIPO_IMPOSTO TI
 WHERE TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
   AND T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND T.CODIGO_TIPO_TRIBUTACAO = 1
   AND ((NVL(:CODIGO_PAIS, 0) = 55 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11))
        OR NVL(:CODIGO_PAIS, 0) <> 55
        OR (NVL(:FRETE, 0) = 1 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)))
 ORDER BY T.SEQUENCIAL_TRIBUTACAO_ENTRADA
)sql";

// Edit1Exit uses both columns: TIPO_NATUREZA for the check of the two states, NOME for Label32. No
// row means that the code does not exist.
constexpr const char* kSqlNatureza = R"sql(
SELECT /*PRG #1754*/ TIPO_NATUREZA, NOME FROM VORTA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
)sql";

// Entry natures; outside freight notes only those of the state relation
// between the company and the supplier.
constexpr const char* kSqlPesquisaNatureza = R"sql(
SELECT /*PRG #1754*/ NOME "Descrição", CODIGO_NATUREZA_OPERACAO "Código"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
   AND (:TIPO_NATUREZA IS NULL OR TIPO_NATUREZA = :TIPO_NATUREZA)
   AND UPPER(NOME) LIKE UPPER(:wordsearch)
 ORDER BY NOME
)sql";

// While the note has items its automatic lines are theirs; without items
// (the items tab hidden) every line is the clerk's to remove.
bool LinhaRemovivel(TF_Nota_Entrada_Detalhe_Novo& d) {
  // The order of the tests matters: Vazio comes before FieldByName, so ORIGEM is read from a real
  // row. An empty list counts as removable, which lets b_exclui_tributacaoClick get as far as its
  // own warning. With the items tab visible, a line of origin "A" gives false and one of another
  // origin gives true.
  return !d.TabSheetItens->TabVisible || Vazio(d.Q_Grid_Tributacao) ||
         d.Q_Grid_Tributacao->FieldByName("ORIGEM")->AsString() != "A";
}

}  // namespace

// Sets up both lists, their menus and their dialogs. The lambdas reach the buttons, menu entries
// and dialogs through this screen when an event fires, so those must exist before either query is
// opened.
void TF_Nota_Entrada_Detalhe_Novo::CriaAbaTributacao() {
  Q_Grid_Tributacao->SQL.SetText(kSqlGridTributacao);
  Upd_Grid_Tributacao->InsertSQL.SetText(kSqlInsereTributacaoEntrada);
  Upd_Grid_Tributacao->ModifySQL.SetText(kSqlAlteraTributacaoEntrada);
  Upd_Grid_Tributacao->DeleteSQL.SetText(kSqlExcluiTributacaoEntrada);
  Q_Grid_Tributacao->BeforePost = [this](TDataSet& d) { Q_Grid_TributacaoBeforePost(d); };
  // Fires as the current row or its data changes, so the buttons follow the line without each
  // handler having to refresh them.
  DS_Grid_Tributacao->OnDataChange = [this](TDataSource&, TField*) { AtualizaBotoesTributacao(); };

  Q_Outra_Tributacao->SQL.SetText(kSqlOutraTributacao);
  Upd_Outra_Tributacao->InsertSQL.SetText(kSqlInsereOutraTributacaoEntrada);
  Upd_Outra_Tributacao->ModifySQL.SetText(kSqlAlteraOutraTributacaoEntrada);
  Upd_Outra_Tributacao->DeleteSQL.SetText(kSqlExcluiTributacaoEntrada);
  LigaDatasetsTributacao(*this, *Q_Grid_Tributacao, *Q_Outra_Tributacao);
  Q_Outra_Tributacao->BeforePost = [this](TDataSet& d) { Q_Outra_TributacaoBeforePost(d); };
  Q_Outra_Tributacao->AfterPost = [this](TDataSet& d) { Q_Outra_TributacaoAfterPost(d); };
  // MantemSomenteLeitura comes second on purpose: the row's rule has just set the buttons, and the
  // screen's read-only state must have the last word.
  Q_Outra_Tributacao->AfterScroll = [this](TDataSet& d) {
    Q_Outra_TributacaoAfterScroll(d);
    MantemSomenteLeitura();
  };

  view_Tributacao->DataController.SetDataSource(DS_Grid_Tributacao);
  Coluna(view_Tributacao, "TIPO_IMPOSTO", "Tipo Imposto");
  Coluna(view_Tributacao, "CODIGO_NATUREZA_OPERACAO", "Natureza");
  Coluna(view_Tributacao, "DESCRICAO_NATUREZA_OPERACAO", "Descrição");
  Coluna(view_Tributacao, "TRIBUTACAO", "Tipo");
  Coluna(view_Tributacao, "BASE_CALCULO", "Base Cálculo");
  Coluna(view_Tributacao, "ALIQUOTA", "Alíquota");
  Coluna(view_Tributacao, "IMPOSTO_CREDITADO", "Valor Imposto");
  Coluna(view_Tributacao, "OBSERVACOES", "Observações");
  // Tied to the focused record, not to the mouse, so moving through the rows with the keyboard
  // updates the nature as well.
  view_Tributacao->OnFocusedRecordChanged = [this](TObject* s) { view_TributacaoCellClick(s); };
  view_OutrosImpostos->DataController.SetDataSource(DS_Outra_Tributacao);
  Coluna(view_OutrosImpostos, "NOME_IMPOSTO", "Imposto");
  Coluna(view_OutrosImpostos, "BASE_CALCULO", "Base Cálculo");
  Coluna(view_OutrosImpostos, "ALIQUOTA", "Alíquota");
  Coluna(view_OutrosImpostos, "IMPOSTO_CREDITADO", "Valor");
  view_OutrosImpostos->OnDblClick = [this](TObject* s) {
    if (b_modifica_tributacao->Enabled()) b_modifica_tributacaoClick(s);
  };

  // The menu entries and their shortcuts call the button handlers directly, without passing
  // through the button. That is why each of those handlers tests its button's Enabled itself.
  PopupTributacao = make<TPopupMenu>(this, "PopupTributacao");
  AdicionaTributacao1 = MakeMenuItem(this, "AdicionaTributacao1", "Adiciona", TextToShortCut("Ins"),
                                     [this](TObject* s) { b_adiciona_tributacaoClick(s); });
  ExcluiTributacao1 = MakeMenuItem(this, "ExcluiTributacao1", "Exclui", TextToShortCut("Ctrl+Del"),
                                   [this](TObject* s) { b_exclui_tributacaoClick(s); });
  for (TMenuItem* m : {AdicionaTributacao1, ExcluiTributacao1}) PopupTributacao->Add(m);
  grd_Tributacao->PopupMenu = PopupTributacao;
  PopupOutrosImpostos = make<TPopupMenu>(this, "PopupOutrosImpostos");
  AdicionaOutroImposto1 =
      MakeMenuItem(this, "AdicionaOutroImposto1", "Adiciona", TextToShortCut("Ins"),
                   [this](TObject* s) { b_add_tributacaoClick(s); });
  ModificaOutroImposto1 =
      MakeMenuItem(this, "ModificaOutroImposto1", "Modifica", TextToShortCut("Enter"),
                   [this](TObject* s) { b_modifica_tributacaoClick(s); });
  ExcluiOutroImposto1 =
      MakeMenuItem(this, "ExcluiOutroImposto1", "Exclui", TextToShortCut("Ctrl+Del"),
                   [this](TObject* s) { b_del_tributacaoClick(s); });
  for (TMenuItem* m : {AdicionaOutroImposto1, ModificaOutroImposto1, ExcluiOutroImposto1})
    PopupOutrosImpostos->Add(m);
  grd_OutrosImpostos->PopupMenu = PopupOutrosImpostos;

  // "0" stands for no nature chosen yet. It is not empty, so AtualizaGridTributacao still opens
  // both lists, but it keeps b_gera_tributacao disabled.
  Edit1->SetText("0");
  SpeedButton1 = Botao(this, "SpeedButton1", Panel8, "");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  LigaF3(Edit1, SpeedButton1);

  // Both dialogs are owned by the screen and reused for line after line, so a state one use leaves
  // on them is still there at the next.
  F_Nota_Entrada_Detalhe_Tributacao_Novo = make<TF_Nota_Entrada_Detalhe_Tributacao_Novo>(
      this, "F_Nota_Entrada_Detalhe_Tributacao_Novo", nullptr, this);
  F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo =
      make<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo>(
          this, "F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo");
}

// Turns the text of Edit1 into a number, or into null when it is empty or not numeric. " 1102 "
// gives 1102, and "0" gives 0, which is not null; callers that ask IsNull therefore let 0 through.
Variant TF_Nota_Entrada_Detalhe_Novo::NaturezaDoCombo() {
  double natureza = 0;
  if (!TryStrToFloat(Trim(Edit1->Text()), natureza)) return Variant();
  return Variant(natureza);
}

Variant TF_Nota_Entrada_Detalhe_Novo::Observacao_Imposto(const Variant& codigo_empresa,
                                                         const Variant& tributacao,
                                                         const Variant& tipo_imposto,
                                                         const Variant& natureza) {
  return ObservacaoImpostoEntrada(codigo_empresa, tributacao, tipo_imposto, natureza);
}

// The last two arguments are references handed straight on, so the rule that is called can fill
// them for the caller.
bool TF_Nota_Entrada_Detalhe_Novo::RetencaoPermitida(const Variant& codigo_retencao,
                                                     const Variant& tipo_imposto,
                                                     Variant& id_tipo_retencao_irrf,
                                                     Variant& descricao) {
  return RetencaoPermitidaImposto(codigo_retencao, tipo_imposto, id_tipo_retencao_irrf, descricao);
}

// Both the button and the posting of another tax regenerate through here, so the two follow the
// same routine.
void TF_Nota_Entrada_Detalhe_Novo::RegeraTributacao(const Variant& nota) {
  RegeraTributacaoNotaEntrada(nota);
}

// Reopens both lists for the current note, then lets the stored lines decide the nature shown. An
// empty Edit1 leaves both queries as they are, so callers that need an open list must make sure of
// the text first.
void TF_Nota_Entrada_Detalhe_Novo::AtualizaGridTributacao() {
  if (Trim(Edit1->Text()).empty()) return;
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const Variant frete = n->FieldByName("EH_FRETE")->Value();
  Reabre(Q_Grid_Tributacao, {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"FRETE", frete}});
  // CODIGO_PAIS and FRETE decide which taxes are listed. For country 55, type 11 is left out by
  // the first branch of the SQL, but with FRETE 1 the last branch lets it in.
  // Q_Outra_TributacaoBeforePost later reads CODIGO_PAIS back from this query, so each reopening
  // has to supply it.
  Reabre(Q_Outra_Tributacao,
         {{"SEQUENCIAL_NOTA_ENTRADA", nota},
          {"CODIGO_PAIS", PaisDaEmpresa(n->FieldByName("CODIGO_EMPRESA")->Value())},
          {"FRETE", frete}});
  const std::string natureza = Trim(Edit1->Text());
  // Set before the return below, so that a note without lines can still have them generated:
  // "1102" enables the button, "0" does not.
  b_gera_tributacao->SetEnabled(natureza != "0" && !natureza.empty());
  if (Vazio(Q_Grid_Tributacao)) return;
  // The nature of the current line replaces whatever was typed. Edit1Exit then checks it, fills
  // Label32 and opens the fiscal list a second time.
  Edit1->SetText(Q_Grid_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
  Edit1Exit(Edit1);
}

// Checks the nature typed, shows its name and reopens the fiscal list. The search and the list
// refresh call it too, after setting the text. Empty text skips the checks but still reopens the
// list.
void TF_Nota_Entrada_Detalhe_Novo::Edit1Exit(TObject*) {
  const std::string natureza = Trim(Edit1->Text());
  b_gera_tributacao->SetEnabled(natureza != "0" && !natureza.empty());
  TQuery* n = Nota();
  if (!natureza.empty()) {
    // Refuses the nature after the message; while the combo cannot take the
    // focus (closing drives the screen unseen) the checks go on.
    auto recusa = [&](const std::string& mensagem) {
      // With the focus given back, Abort ends the whole handler: the label and the list stay as
      // they were. Without it the lambda returns and the code goes on, and encontrouDivergencia is
      // what tells that a check failed.
      MessageDlg(mensagem, mtError, {mbOK});
      encontrouDivergencia = true;
      if (Edit1->CanFocus()) {
        Edit1->SetFocus();
        Abort();
      }
    };
    auto cfop = AbreQuery(kSqlNatureza, {{"CODIGO_NATUREZA_OPERACAO", Variant(natureza)}});
    if (cfop->IsEmpty()) {
      recusa("CFOP inexistente !");
    } else {
      const std::string tipo = cfop->FieldByName("TIPO_NATUREZA")->AsString();
      const std::string ufEmpresa = Texto(n, "UF_EMPRESA");
      const std::string ufFornecedor = Texto(n, "UF_FORNECEDOR");
      // Freight notes, and companies whose configured country is 5860, are not held to the
      // relation between the two states; for them the code just has to exist.
      if (ValorOuZero(n->FieldByName("EH_FRETE")->Value()) == 0 &&
          ValorOuZero(configuracao_.Valor("CODIGO_PAIS_EMPRESA")) != 5860) {
        // Company SP with supplier SP needs "DE", with supplier EX "EI", and with supplier RJ
        // "FE".
        if (ufEmpresa == ufFornecedor && tipo != "DE")
          recusa("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!");
        if (ufFornecedor == "EX" && tipo != "EI")
          recusa("Não pode utilizar esta CFOP, pois não é Exportação/Importação !");
        if (ufEmpresa != ufFornecedor && ufFornecedor != "EX" && tipo != "FE") {
          // The page is switched before recusa asks CanFocus, since a control on a page that is
          // not showing cannot take the focus.
          PageControl1->SetActivePage(TabSheetImpostos);
          recusa("Não pode utilizar esta CFOP, pois não é Fora do Estado!");
        }
      }
      // More than display: Q_Grid_TributacaoBeforePost passes this caption on when a line is
      // posted, so it has to match the code in Edit1.
      Label32->Caption = cfop->FieldByName("NOME")->AsString();
    }
  }
  // The list is filtered by note and freight, not by the nature typed, so lines of other natures
  // stay visible.
  Reabre(Q_Grid_Tributacao,
         {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
          {"FRETE", n->FieldByName("EH_FRETE")->Value()}});
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton1Click(TObject*) {
  if (Edit1->CanFocus()) Edit1->SetFocus();
  TQuery* n = Nota();
  // Left null for a freight note, which makes the search SQL skip its filter and offer all entry
  // natures. Otherwise it follows the same mapping as Edit1Exit, so that a nature picked here
  // passes the check there.
  Variant tipo;
  if (ValorOuZero(n->FieldByName("EH_FRETE")->Value()) != 1) {
    const std::string ufEmpresa = Texto(n, "UF_EMPRESA");
    const std::string ufFornecedor = Texto(n, "UF_FORNECEDOR");
    tipo = Variant(ufEmpresa == ufFornecedor ? "DE" : ufFornecedor == "EX" ? "EI" : "FE");
  }
  const Variant escolha = PesquisaPalavra(kSqlPesquisaNatureza, 2, {{"TIPO_NATUREZA", tipo}});
  // Null means nothing was chosen: the nature and the list stay untouched.
  if (escolha.IsNull()) return;
  Edit1->SetText(escolha.AsString());
  Edit1Exit(Edit1);
}

void TF_Nota_Entrada_Detalhe_Novo::b_gera_tributacaoClick(TObject*) {
  // While NotaGeradaImportacao is set, the key comes from the import's sequence instead of the
  // open note. b_modifica_tributacaoClick clears the flag.
  const Variant nota = NotaGeradaImportacao
                           ? Variant(SequenceNotaEntradaImportacao)
                           : Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  RegeraTributacao(nota);
  // The lines are remade in the database, so the open queries show them once they are reopened.
  AtualizaGridTributacao();
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaBotoesTributacao() {
  b_exclui_tributacao->SetEnabled(LinhaRemovivel(*this));
  ExcluiTributacao1->Enabled = b_exclui_tributacao->Enabled();
  // This branch enables adding but does not disable it: in other cases the button keeps the state
  // the screen gave it.
  if (!TabSheetItens->TabVisible && Vazio(Q_Grid_Tributacao)) {
    b_adiciona_tributacao->SetEnabled(true);
    AdicionaTributacao1->Enabled = true;
  }
  MantemSomenteLeitura();
}

void TF_Nota_Entrada_Detalhe_Novo::view_TributacaoCellClick(TObject*) {
  if (Vazio(Q_Grid_Tributacao)) return;
  const Variant natureza = Q_Grid_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value();
  // Compared as numbers, with null or unreadable text as 0, so a row of the nature already shown
  // changes nothing.
  if (natureza.IsNull() || ValorOuZero(NaturezaDoCombo()) == ValorOuZero(natureza)) return;
  // Text and label are set directly because Edit1Exit would reopen the very query whose row has
  // just received the focus.
  Edit1->SetText(Q_Grid_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
  Label32->Caption =
      BuscaValorCampo("VORTA_MAT.Natureza_Operacao", "Nome", "Codigo_Natureza_Operacao", natureza)
          .AsString();
}

void TF_Nota_Entrada_Detalhe_Novo::b_adiciona_tributacaoClick(TObject*) {
  if (!b_adiciona_tributacao->Enabled()) return;
  if (Trim(Edit1->Text()).empty()) Recusa("Informe a Natureza de Operação!", mtError, Edit1);
  // The note is saved before the line, which refers to it by SEQUENCIAL_NOTA_ENTRADA.
  GravaNotaAntes(*this, true);
  F_Nota_Entrada_Detalhe_Tributacao_Novo->rtipoimposto->SetEnabled(true);
  F_Nota_Entrada_Detalhe_Tributacao_Novo->PnlTributacao->Show();
  // The dialog inserts into this query, so it must be open. The test for an empty nature above
  // guarantees that AtualizaGridTributacao does not return early here.
  if (!Q_Grid_Tributacao->Active()) AtualizaGridTributacao();
  F_Nota_Entrada_Detalhe_Tributacao_Novo->NovoRegistro(Q_Grid_Tributacao);
  PageControl1Change(PageControl1);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoBeforePost(TDataSet& d) {
  // Runs for each post of a fiscal line, whichever way it was started, so a line without a numeric
  // nature is stopped here as well.
  if (NaturezaDoCombo().IsNull()) Recusa("Informe a Natureza de Operação!", mtError, Edit1);
  CompletaLinhaTributacao(*this, d, Label32->Caption);
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_tributacaoClick(TObject*) {
  // The screen's states enable the button's whole panel again: the line's
  // own rule is asked here too.
  if (!b_exclui_tributacao->Enabled() || !LinhaRemovivel(*this)) return;
  if (Vazio(Q_Grid_Tributacao)) {
    Application().MessageBox("Não existe Tributação gerada para ser removida!",
                             ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    return;
  }
  F_Nota_Entrada_Detalhe_Tributacao_Novo->ExcluiRegistro(Q_Grid_Tributacao);
  AtualizaGridTributacao();
  PageControl1Change(PageControl1);
}

// ---- other taxes ----

void TF_Nota_Entrada_Detalhe_Novo::b_add_tributacaoClick(TObject*) {
  if (!b_add_tributacao->Enabled()) return;
  GravaNotaAntes(*this, true);
  if (!Q_Outra_Tributacao->Active()) {
    TQuery* n = Nota();
    // Unlike the fiscal lines, these need no nature, so the list is opened directly instead of
    // through AtualizaGridTributacao, which does nothing while Edit1 is empty.
    Reabre(Q_Outra_Tributacao,
           {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
            {"CODIGO_PAIS", PaisDaEmpresa(n->FieldByName("CODIGO_EMPRESA")->Value())},
            {"FRETE", n->FieldByName("EH_FRETE")->Value()}});
  }
  F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->NovoRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_tributacaoClick(TObject*) {
  if (!b_modifica_tributacao->Enabled() || Vazio(Q_Outra_Tributacao)) return;
  NotaGeradaImportacao = false;
  F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->AlteraRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::b_del_tributacaoClick(TObject*) {
  if (!b_del_tributacao->Enabled() || Vazio(Q_Outra_Tributacao)) return;
  F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->ExcluiRegistro(Q_Outra_Tributacao);
}

// Lines of origin "A" can be neither changed nor deleted. Deleting also depends on the note: a
// manual line on a note in "F" or "C" keeps "Modifica" enabled and loses "Exclui".
void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterScroll(TDataSet& d) {
  const bool manual = d.FieldByName("ORIGEM")->AsString() != "A";
  const std::string situacao = Texto(Nota(), "SITUACAO");
  b_modifica_tributacao->SetEnabled(manual);
  b_del_tributacao->SetEnabled(manual && situacao != "C" && situacao != "F");
  ModificaOutroImposto1->Enabled = b_modifica_tributacao->Enabled();
  ExcluiOutroImposto1->Enabled = b_del_tributacao->Enabled();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoBeforePost(TDataSet& d) {
  // The country is the one the list was opened with, so the line is checked under the same rule
  // that chose the taxes shown.
  ConfereOutraTributacao(*this, d, Q_Outra_Tributacao->ParamByName("CODIGO_PAIS").Value(),
                         F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterPost(TDataSet&) {
  TQuery* n = Nota();
  const Variant custoDesde = configuracao_.Valor("Data_Sistema_Custo_NE");
  const Variant entrada = n->FieldByName("DATA_ENTRADA")->Value();
  // Disabled when the cost date lies after the entry date: cost from 10 March locks an entry of 9
  // March, but not one of 10 March. The null tests come first, so a missing date leaves the field
  // enabled and is not converted to a number.
  DBDateEdit1->SetEnabled(custoDesde.IsNull() || entrada.IsNull() ||
                          !(custoDesde.AsFloat() > entrada.AsFloat()));
  // The whole regeneration, not the routine alone: run over the lines it
  // made before, it would add them a second time.
  RegeraTributacao(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

}  // namespace vorta
