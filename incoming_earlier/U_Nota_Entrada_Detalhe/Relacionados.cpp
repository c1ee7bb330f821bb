// The tab "Documentos Relacionados": the documents the note refers to, the
// dialog that adds and changes them, the manual apportionment of the
// note's value over the related incoming notes and the checks a related row
// passes before the dialog's save writes it.
#include <string>

#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/DocumentosRelacionadosNota.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Documentos.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada_antiga;

namespace {

// Trims the value so that a field holding only blanks counts as missing in the empty() tests
// below, and padded codes still compare equal to "NE" or "NP".
std::string TextoRelacionado(TDataSet& d, const char* campo) {
  return Trim(d.FieldByName(campo)->AsString());
}

// The screen's dialog stands for the one being shown only while it adds or
// changes a row: a row posted otherwise takes the header's kind.
class TDialogoEmUso {
 public:
  // While a guard lives, verificaNotaRelacionada and the BeforePost handler find the dialog
  // through this global and go by its shown tab instead of the header's kind.
  TDialogoEmUso() {
    F_Nota_entrada_Detalhe_Documento_Referenciados = F_Nota_Entrada_Detalhe_Documentos;
  }
  // Also runs when the dialog's save ends in an exception, so no later post mistakes the dialog
  // for one in use. It sets null and does not restore an earlier value: with nested guards the
  // pointer would be null once the inner one ended.
  ~TDialogoEmUso() { F_Nota_entrada_Detalhe_Documento_Referenciados = nullptr; }
  // The destructor of a copy would clear the global while the first guard still needs it, hence no
  // copying.
  TDialogoEmUso(const TDialogoEmUso&) = delete;
  TDialogoEmUso& operator=(const TDialogoEmUso&) = delete;
};

}  // namespace

// The constructor runs this after the other pages are built. Two datasets meet on the tab: the
// kind and the manual flag are fields of the note's header, while the grid has its own query,
// whose rows are posted through the handlers set here.
void TF_Nota_Entrada_Detalhe::ConstroiAbaRelacionados() {
  using T = TF_Nota_Entrada_Detalhe;
  tsDocumentosRelacionados =
      Pagina(this, "tsDocumentosRelacionados", PageControl1, "Documentos Relacionados");
  TDataSource* nota = DS_Nota();
  TPanel* topo = Painel(this, "PnlTipoDocRelacionados", tsDocumentosRelacionados, alTop);
  Q_TipoDocRelacionados =
      QueryDaTela(this, "Q_TipoDocRelacionados", kSqlTipoDocumentosRelacionados);
  DS_TipoDocRelacionados = FonteDe(this, "DS_TipoDocRelacionados", Q_TipoDocRelacionados);
  dbcomboTipo = make<TDBLookupComboBox>(this, "dbcomboTipo", topo);
  // The combo stores the CODIGO of the picked row in the note's TIPO_DOCUMENTOS_RELACIONADOS and
  // shows its DESCRICAO. The codes are what the tests for "NE", "NS" or "NP" in this class compare
  // with.
  dbcomboTipo->bind(nota, "TIPO_DOCUMENTOS_RELACIONADOS");
  dbcomboTipo->ListSource = DS_TipoDocRelacionados;
  dbcomboTipo->KeyField = "CODIGO";
  dbcomboTipo->ListField = "DESCRICAO";
  dbcomboTipo->OnCloseUp = [this](TObject* s) { dbcomboTipoCloseUp(s); };
  RotuloDe(this, "lbTipoDocRelacionados", dbcomboTipo, "Tipo");
  checkRateioManual = make<TDBCheckBox>(this, "checkRateioManual", topo);
  checkRateioManual->Caption = "Rateio Manual";
  // The box writes 1 or 0 to RATEIO_MANUAL, which MostraDocumentosRelacionados later reads back as
  // a number to decide whether VALOR_RATEIO is visible.
  checkRateioManual->ValueChecked = "1";
  checkRateioManual->ValueUnchecked = "0";
  checkRateioManual->bind(nota, "RATEIO_MANUAL");
  checkRateioManual->OnClick = [this](TObject* s) { checkRateioManualClick(s); };

  TPanel* botoes = Painel(this, "PnlBotoesDocRelacionados", tsDocumentosRelacionados, alRight);
  b_addDocumentosRelacionados = BotaoTela(this, "b_addDocumentosRelacionados", botoes, "Adiciona",
                                          &T::b_addDocumentosRelacionadosClick);
  B_modificaRef = BotaoTela(this, "B_modificaRef", botoes, "Modifica", &T::B_modificaRefClick);
  b_delDocumentosRelacionados = BotaoTela(this, "b_delDocumentosRelacionados", botoes, "Exclui",
                                          &T::b_delDocumentosRelacionadosClick);

  const TListaNota l = CriaLista(this, "q_DocumentosRelacionados", "UPD_DocumentosRelacionados",
                                 "DS_DocumentosRelacionados", "");
  q_DocumentosRelacionados = l.Q;
  UPD_DocumentosRelacionados = l.Upd;
  DS_DocumentosRelacionados = l.DS;
  cxGridDocRelacionadosDBTableView1 =
      Grade(this, "cxGridDocRelacionados", tsDocumentosRelacionados, DS_DocumentosRelacionados,
            &cxGridDocRelacionados, "cxGridDocRelacionadosDBTableView1");
  // Needs the query, its update object and the grid's view together, so it comes after all three
  // have been created.
  LigaDocumentosRelacionados(*q_DocumentosRelacionados, *UPD_DocumentosRelacionados,
                             *cxGridDocRelacionadosDBTableView1);
  // The handlers sit on the query and not on the dialog, so a row inserted or posted by other code
  // on this dataset gets the same initial values and passes the same checks.
  q_DocumentosRelacionados->AfterInsert = [this](TDataSet& d) {
    q_DocumentosRelacionadosAfterInsert(d);
  };
  q_DocumentosRelacionados->BeforePost = [this](TDataSet& d) {
    q_DocumentosRelacionadosBeforePost(d);
  };
  // Used only when a romaneio is related without a note number: the BeforePost handler hands it to
  // RelacionaNotasRomaneio.
  Q_InsereNotasRomaneioRef =
      QueryDaTela(this, "Q_InsereNotasRomaneioRef", kSqlInsereNotaRomaneioRelacionada);

  PopupMenuDocRelacionados = make<TPopupMenu>(this, "PopupMenuDocRelacionados");
  // The menu entries call the button handlers, and those test their button's state first, so the
  // shortcuts do nothing while the button is disabled.
  AdicionaDocRelacionado1 =
      ItemMenu(this, PopupMenuDocRelacionados, "AdicionaDocRelacionado1", "Adiciona", "Ins",
               [this](TObject* s) { b_addDocumentosRelacionadosClick(s); });
  ModificaDocRelacionado1 =
      ItemMenu(this, PopupMenuDocRelacionados, "ModificaDocRelacionado1", "Modifica", "Alt+Enter",
               [this](TObject* s) { B_modificaRefClick(s); });
  ExcluiDocRelacionado1 =
      ItemMenu(this, PopupMenuDocRelacionados, "ExcluiDocRelacionado1", "Exclui", "Ctrl+Del",
               [this](TObject* s) { b_delDocumentosRelacionadosClick(s); });
  cxGridDocRelacionados->PopupMenu = PopupMenuDocRelacionados;
  // One dialog is made with the tab and used for each addition and change. Outside those two
  // operations it still exists, which is why TDialogoEmUso and not this pointer tells whether it
  // is in use.
  F_Nota_Entrada_Detalhe_Documentos =
      make<TF_Nota_Entrada_Detalhe_Documentos>(this, "F_Nota_Entrada_Detalhe_Documentos");
}

// The combo's own value comes first because a kind just picked may not have reached the header
// field yet: with "NS" picked and "NE" still in the field, the result is "NS". With nothing
// picked, the trimmed field is used.
std::string TF_Nota_Entrada_Detalhe::TipoDocRelacionadoEscolhido() const {
  const Variant escolhido = dbcomboTipo->KeyValue();
  return escolhido.IsNull() ? TextoRelacionado(*MainTable, "TIPO_DOCUMENTOS_RELACIONADOS")
                            : escolhido.AsString();
}

// Loads the tab for the note being shown. Existing rows fix the kind and the apportionment,
// because they were entered under them; only an empty list leaves room to change either.
void TF_Nota_Entrada_Detalhe::MostraDocumentosRelacionados() {
  TQuery* n = Nota();
  Reabre(q_DocumentosRelacionados, n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  Q_TipoDocRelacionados->Close();
  Q_TipoDocRelacionados->Open();
  if (!Vazio(q_DocumentosRelacionados)) {
    dbcomboTipo->SetEnabled(false);
    checkRateioManual->SetEnabled(false);
  } else {
    // A note with no kind yet is treated as "NE". Manual apportionment is offered for that kind
    // alone: null or "NE" shows and enables the box, "NS" hides and disables it.
    const bool ne = n->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->IsNull() ||
                    TextoRelacionado(*n, "TIPO_DOCUMENTOS_RELACIONADOS") == "NE";
    checkRateioManual->SetVisible(ne);
    checkRateioManual->SetEnabled(ne);
  }
  // The lookup may find no such column, hence the test. The visibility follows the stored field,
  // where checkRateioManualClick follows the box as it is clicked.
  if (TcxGridDBColumn* c = cxGridDocRelacionadosDBTableView1->GetColumnByFieldName("VALOR_RATEIO"))
    c->Visible = ValorOuZero(n->FieldByName("RATEIO_MANUAL")->Value()) != 0;
  const std::string situacao = TextoRelacionado(*n, "SITUACAO");
  // Comes last so that it acts on top of the states set above: for a note in situation "F" or "C"
  // the whole tab is passed as disabled, whatever the list holds.
  HabilitaControles(tsDocumentosRelacionados, situacao != "F" && situacao != "C");
}

void TF_Nota_Entrada_Detalhe::EntraAbaRelacionados() {
  TQuery* n = Nota();
  // FormShow normally leaves the parameters open for the note's company. They are opened here if
  // they are not, since the freight step below is given this query.
  if (!Q_Parametros->Active()) {
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(n->FieldByName("CODIGO_EMPRESA")->Value());
    Q_Parametros->Open();
  }
  if (!Vazio(q_DocumentosRelacionados)) {
    // Repeats the lock on entering the page, because rows may exist by now and the kind must not
    // change under them.
    dbcomboTipo->SetEnabled(false);
    checkRateioManual->SetEnabled(false);
  }
  // Uses the chosen kind and not the stored one, so a kind picked but not yet saved already
  // decides how the columns look.
  AplicaFreteDocumentosRelacionados(TipoDocRelacionadoEscolhido(), *n,
                                    *cxGridDocRelacionadosDBTableView1, Q_Parametros);
  AplicaDatasDocumentosRelacionados(*n, *cxGridDocRelacionadosDBTableView1);
}

void TF_Nota_Entrada_Detalhe::dbcomboTipoCloseUp(TObject*) {
  AplicaTipoDocumentosRelacionados(TipoDocRelacionadoEscolhido(), *Nota(), *checkRateioManual,
                                   *cxGridDocRelacionadosDBTableView1, Q_Parametros);
}

void TF_Nota_Entrada_Detalhe::checkRateioManualClick(TObject*) {
  if (TcxGridDBColumn* c = cxGridDocRelacionadosDBTableView1->GetColumnByFieldName("VALOR_RATEIO"))
    c->Visible = checkRateioManual->Checked();
}

// Runs after each addition, change or deletion. Rereading is needed because one save can write
// several rows, as when a romaneio brings in its notes.
void TF_Nota_Entrada_Detalhe::AtualizaDocumentosRelacionados() {
  Reabre(q_DocumentosRelacionados, Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  if (!Vazio(q_DocumentosRelacionados)) {
    dbcomboTipo->SetEnabled(false);
    checkRateioManual->SetEnabled(false);
  } else {
    // Once the last row is gone the kind may change again. Calling the close-up handler acts as if
    // the present kind had just been picked, so the manual box and the columns are set by that one
    // rule.
    dbcomboTipo->SetEnabled(true);
    dbcomboTipoCloseUp(dbcomboTipo);
  }
}

void TF_Nota_Entrada_Detalhe::b_addDocumentosRelacionadosClick(TObject*) {
  if (!b_addDocumentosRelacionados->Enabled()) return;
  // Pending header changes are stored before the dialog opens, since the new row carries the key
  // of the note.
  if (EmEdicao(Nota())) GravaNotaAntes();
  // Must be created before the dialog opens and live until it has finished, because the posting
  // checks run inside that call.
  TDialogoEmUso emUso;
  F_Nota_Entrada_Detalhe_Documentos->NovoRegistro(q_DocumentosRelacionados);
  AtualizaDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe::B_modificaRefClick(TObject*) {
  // The emptiness test has to come before the row's TIPO is read below.
  if (!B_modificaRef->Enabled() || Vazio(q_DocumentosRelacionados)) return;
  // A reference the import did not find cannot be completed: it is deleted
  // and entered again.
  if (q_DocumentosRelacionados->FieldByName("TIPO")->AsString() == "I" && Nota()->State() == dsEdit)
    Recusa(
        "Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema após a importação!Por favor, exclua e lance-o novamente!");
  // Placed after the refusal above, so a change that is refused does not store the header as a
  // side effect.
  GravaNotaAntes();
  TDialogoEmUso emUso;
  F_Nota_Entrada_Detalhe_Documentos->AlteraRegistro(q_DocumentosRelacionados);
  AtualizaDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe::b_delDocumentosRelacionadosClick(TObject*) {
  if (!b_delDocumentosRelacionados->Enabled() || Vazio(q_DocumentosRelacionados)) return;
  if (MessageDlg("Confirma exclusão do registro?", mtConfirmation, mbYesNo) != mrYes) return;
  // Deletes by the row's own key and then rereads the list; if this was the only row, the reread
  // also unlocks the kind.
  ExcluiDocumentoRelacionado(
      q_DocumentosRelacionados->FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")->Value());
  AtualizaDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe::q_DocumentosRelacionadosAfterInsert(TDataSet& d) {
  PreencheNovoDocumentoRelacionado(*Nota(), d);
}

double TF_Nota_Entrada_Detalhe::retornaValorPendenteRel() {
  return ValorPendenteRateio(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

void TF_Nota_Entrada_Detalhe::validaValorRateioDocRel() {
  ConfereLimiteRateio(*Nota(), *q_DocumentosRelacionados);
}

bool TF_Nota_Entrada_Detalhe::verificaNotaRelacionada(const Variant& nota) {
  TF_Nota_entrada_Detalhe_Documento_Referenciados* dialogo =
      F_Nota_entrada_Detalhe_Documento_Referenciados;
  // The key alone does not tell an incoming note from an outgoing one, so this flag goes with it:
  // the dialog on "NE" gives true, on "NS" false.
  const bool entrada = !dialogo || dialogo->AbaMostrada() == "NE";
  return DocumentoAindaNaoRelacionado(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(), nota,
                                      entrada);
}

bool TF_Nota_Entrada_Detalhe::verificaRomaneioRelacionado(const Variant&, const Variant&) {
  // Which combination of a transshipped load and the category's permission
  // should refuse a relation is not settled: every relation passes.
  return true;
}

// Last gate before a related row is written. It settles the kind, finds the related note's key if
// the dialog has none, refuses or aborts when something is missing or already related, then fills
// TIPO and the two note columns. The apportionment check and the producer fields follow for the
// rows that got through. Leaving by Recusa or Abort keeps the row from being posted.
void TF_Nota_Entrada_Detalhe::q_DocumentosRelacionadosBeforePost(TDataSet& d) {
  TQuery* n = Nota();
  TF_Nota_entrada_Detalhe_Documento_Referenciados* dialogo =
      F_Nota_entrada_Detalhe_Documento_Referenciados;
  const Variant sequencial = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // Set on each post and not just on insertion, so a row cannot be stored under a note other than
  // the one on the screen.
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(sequencial);
  // Taken once at the start: a changed row is already related, so checking it for duplicates like
  // a new one would make it collide with itself.
  const bool nova = d.State() == dsInsert;
  // The tab shown in the dialog wins over the header's kind; the header decides only when no
  // dialog is in use.
  const std::string aba =
      dialogo ? dialogo->AbaMostrada() : TextoRelacionado(*n, "TIPO_DOCUMENTOS_RELACIONADOS");
  Variant entrada = dialogo ? dialogo->nota_entrada_relacionada : Variant();
  Variant saida = dialogo ? dialogo->nota_saida_relacionada : Variant();

  if (aba == "CT") {
    // A CT-e its lookup did not accept has no kind, and a row without one
    // is never listed again.
    if (TextoRelacionado(d, "ID_CTE").empty() || TextoRelacionado(d, "TIPO") != "C")
      Recusa("Operação não permitida! CTe não informado!", mtInformation);
  } else if (aba == "NE") {
    if (TextoRelacionado(d, "NUMERO_DOCUMENTO").empty() && entrada.IsNull())
      Recusa("Operação não permitida! Uma nota de entrada deve ser informada!", mtInformation);
    // A key the dialog already found is used as it is. Otherwise the note is looked up from what
    // the row holds, and -1 means that none was settled on, so the post is dropped.
    if (entrada.IsNull()) {
      const double chave = sequencial_nota(tn_Entrada, d);
      if (chave == -1) Abort();
      entrada = Variant(chave);
    }
    if (nova && !verificaNotaRelacionada(entrada)) Abort();
    d.FieldByName("TIPO")->SetAsString("E");
    // Only a new row receives the link; a changed one keeps the incoming note it was first related
    // to. The outgoing side is set to 0 in both cases, so the row points to a single note.
    if (nova) d.FieldByName("NOTA_ENTRADA_RELACIONADA")->SetValue(entrada);
    d.FieldByName("NOTA_SAIDA_RELACIONADA")->SetValue(0);
  } else if (aba == "NS") {
    // Two ways in. Romaneio 500 with no number relates all that RelacionaNotasRomaneio finds for
    // it; romaneio 500 with number 123, or the number alone, relates that one outgoing note
    // through the else branch. With neither, the row is refused.
    const bool semRomaneio = TextoRelacionado(d, "SEQUENCIAL_ROMANEIO").empty();
    const bool semNumero = TextoRelacionado(d, "NUMERO_DOCUMENTO").empty();
    if (semRomaneio && semNumero)
      Recusa("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!",
             mtInformation);
    if (!semRomaneio && semNumero) {
      const Variant romaneio = d.FieldByName("SEQUENCIAL_ROMANEIO")->Value();
      if (!verificaRomaneioRelacionado(Variant(), romaneio)) Abort();
      // The romaneio's notes are written in the dialog's save transaction;
      // the row that only names the romaneio is removed by the same save.
      RelacionaNotasRomaneio(*Q_InsereNotasRomaneioRef, sequencial, romaneio);
    } else {
      // Same lookup as for incoming notes, here against outgoing ones, and again only when the
      // dialog has no key yet.
      if (saida.IsNull()) {
        const double chave = sequencial_nota(tn_Saida, d);
        if (chave == -1) Abort();
        saida = Variant(chave);
      }
      if (!verificaNotaRelacionada(saida) || !verificaRomaneioRelacionado(saida, Variant()))
        Abort();
      d.FieldByName("TIPO")->SetAsString("S");
      d.FieldByName("NOTA_SAIDA_RELACIONADA")->SetValue(saida);
      d.FieldByName("NOTA_ENTRADA_RELACIONADA")->SetValue(0);
    }
  } else if (aba == "RG" && d.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->IsNull()) {
    // Without its producer's note the row would have no kind and never be
    // listed again.
    Recusa("Operação não permitida! Uma nota fiscal de produtor deve ser informada!",
           mtInformation);
  } else if (!d.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->IsNull()) {
    // Reached for a tab other than "CT", "NE" and "NS" when the row names a producer's note. A row
    // on "RG" with that key filled fails the condition above and lands here; both note columns
    // become 0 because the link is ID_NOTA_FISCAL_PRODUTOR.
    d.FieldByName("TIPO")->SetAsString("R");
    d.FieldByName("NOTA_ENTRADA_RELACIONADA")->SetValue(0);
    d.FieldByName("NOTA_SAIDA_RELACIONADA")->SetValue(0);
  }
  // A refusal further on keeps what was found: saving again does not ask
  // the clerk to pick the note once more.
  if (dialogo) {
    dialogo->nota_entrada_relacionada = entrada;
    dialogo->nota_saida_relacionada = saida;
  }

  // Runs after the branches so that it sees the row with its kind and links already filled in.
  ConfereRateioManual(*n, d);

  // Goes by the header's kind and not by the dialog's tab. For kinds other than "NP" the typed
  // producer fields are cleared, so values left from an earlier entry are not stored; only "NP"
  // goes on to the check below.
  if (TextoRelacionado(*n, "TIPO_DOCUMENTOS_RELACIONADOS") != "NP") {
    d.FieldByName("NP_ID_PROPRIEDADE_RURAL")->Clear();
    d.FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->Clear();
    return;
  }
  ConfereNotaProdutorDigitada(d);
}

}  // namespace vorta
