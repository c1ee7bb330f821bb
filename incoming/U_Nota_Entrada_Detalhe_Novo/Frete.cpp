// The transport side of the note: the transport modality and the carrier
// with their checks, the product reception the note stands for, and the
// freight tab where a freight note lists the goods notes whose freight it
// carries.
#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoSQL.h"
#include "incoming/CamposCabecalhoNotaEntrada.h"
#include "incoming/ListasNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "incoming/U_Nota_Entrada_Frete_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace campos_nota_entrada;

using namespace listas_nota_entrada;

using namespace detalhe_entrada;

namespace {

// The value goes through ValorOuZero before it leaves as a double, so SpeedButton7Click can paste
// it into SQL text as a plain number.
double ValorFrete(TDataSet* d, const char* campo) {
  return ValorOuZero(d->FieldByName(campo)->Value());
}

// Gives the day as text and drops the time, which is what Q_Frete_NotaBeforePost compares.
// 05/03/2024 08:00 and 05/03/2024 17:30 both become "05/03/2024" and count as equal. A null
// becomes an empty text, so two nulls match each other but a null never matches a real date.
std::string Data(const Variant& v) {
  return v.IsNull() ? "" : FormatDateTime("dd/mm/yyyy", v.AsDateTime());
}

}  // namespace

// Wires the freight tab: one select feeds the grid and three statements in the update object write
// its rows. It has to run before the tab's buttons are used, because their handlers call
// F_Nota_Entrada_Frete_Novo, which is created here, without testing it.
void TF_Nota_Entrada_Detalhe_Novo::CriaAbaFrete() {
  Q_Frete_Nota->SQL.SetText(kSqlFreteNota);
  Upd_Frete_Nota->InsertSQL.SetText(kSqlInsereFreteNota);
  Upd_Frete_Nota->ModifySQL.SetText(kSqlAlteraFreteNota);
  Upd_Frete_Nota->DeleteSQL.SetText(kSqlExcluiFreteNota);
  // The dataset's own events carry the rules for a freight line, so they hold whichever form
  // inserts or posts the row.
  Q_Frete_Nota->AfterInsert = [this](TDataSet& d) { Q_Frete_NotaAfterInsert(d); };
  Q_Frete_Nota->BeforePost = [this](TDataSet& d) { Q_Frete_NotaBeforePost(d); };
  Q_Frete_Nota->AfterOpen = [this](TDataSet& d) { Q_Frete_NotaAfterOpen(d); };
  view_FreteNota->DataController.SetDataSource(DS_Frete_Nota);
  for (const auto& [campo, titulo] : {std::pair<const char*, const char*>{"ESPECIE", "Esp."},
                                      {"NOTA_ENTRADA", "Nota Entrada"},
                                      {"SERIE", "Série"},
                                      {"CODIGO_FORNECEDOR", "Fornecedor"},
                                      {"RAZAO_SOCIAL", "Razão Social"},
                                      {"VALOR_TOTAL", "Valor"}})
    Coluna(view_FreteNota, campo, titulo);
  // The company's NF-e layout decides which freight modalities are offered.
  Q_ModalidadeFrete->BeforeOpen = [this](TDataSet&) {
    // Stays unset when the parameters query is closed or has no row. The parameter below is
    // assigned even then, so a layout from an earlier opening is not reused.
    Variant versao;
    if (Q_Parametros->Active() && !Q_Parametros->IsEmpty())
      versao = Q_Parametros->FieldByName("VERSAO_XML_NFE")->Value();
    Q_ModalidadeFrete->ParamByName("VERSAO_XML_NFE").SetValue(versao);
  };
  F_Nota_Entrada_Frete_Novo = make<TF_Nota_Entrada_Frete_Novo>(this, "F_Nota_Entrada_Frete_Novo");
  CriaCartaFrete();
}

// ---- freight letter ----------------------------------------------------------------

// Read-only: the letter is written by the CT-e side when it generates the
// note; the note's save never touches it.
void TF_Nota_Entrada_Detalhe_Novo::CriaCartaFrete() {
  Q_CartaFrete->SQL.SetText(listas_nota_entrada::kSqlCartaFrete);
  Q_CartaFrete->AfterOpen = [this](TDataSet& d) { Q_CartaFreteAfterOpen(d); };
  struct Campo {
    // Address of the form's pointer that is to receive the created control, or nullptr where the
    // form keeps no pointer to it.
    TDBEdit** membro;
    const char* nome;
    const char* campo;
    const char* rotulo;
  };
  // Each entry yields a label and a data-bound text. The label's name is "lb" plus the control's
  // name, for example lbDBText_CartaFrete, so the names in this table must stay unique.
  for (const Campo& c : {
           Campo{nullptr, "DBText_CarteFreteChave", "CHAVE_CTE", "Chave CTe"},
           Campo{&DBText_CarteFreteCTe, "DBText_CarteFreteCTe", "NUMERO_CTE", "Número CTe"},
           Campo{nullptr, "DBText_CartaFreteValorCTe", "VALOR_CTE", "Valor CTe"},
           Campo{nullptr, "DBText_CartaFreteChave", "CHAVE_CARTA_FRETE", "Chave Carta Frete"},
           Campo{&DBText_CartaFrete, "DBText_CartaFrete", "NUMERO_CARTA_FRETE", "Carta Frete"},
           Campo{nullptr, "DBText_CartaFreteValor", "VALOR_CARTA_FRETE", "Vlr Carta Frete"},
           Campo{&DBText_CartaFreteEmpresa, "DBText_CartaFreteEmpresa", "EMPRESA_CTE", "Empresa"},
       }) {
    Rotulo(this, std::string("lb") + c.nome, gbCartaFrete, c.rotulo);
    TDBEdit* e = TextoDB(this, c.nome, gbCartaFrete, DS_CartaFrete, c.campo);
    if (c.membro) *c.membro = e;
  }
}

// The format is set on opening and not in CriaAbaFrete, where the query has only received its SQL
// text. It shows two decimals with grouped thousands.
void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterOpen(TDataSet& d) {
  d.FieldByName("VALOR_TOTAL")->DisplayFormat = "###,###,##0.00";
}

void TF_Nota_Entrada_Detalhe_Novo::Q_CartaFreteAfterOpen(TDataSet& d) {
  for (const char* campo : {"VALOR_CTE", "VALOR_CARTA_FRETE"})
    d.FieldByName(campo)->DisplayFormat = "##,###,##0.00";
}

// ---- transport modality and carrier ----------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_modalidadeClick(TObject*) {
  // CanFocus is asked first because SetFocus raises an error on a control that is hidden or
  // disabled.
  if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
  const Variant escolha = PesquisaPalavra(kSqlPesquisaModalidade, 1);
  // Leaving here on a null choice comes before EditaNota, so a cancelled search does not put the
  // note into edit state.
  if (escolha.IsNull()) return;
  TQuery* n = Nota();
  EditaNota(n);
  n->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->SetValue(escolha);
  // Setting the field from code does not fire the edit's exit event, so the handler is called
  // directly to bring in the id, the description and the plate flag of the chosen code.
  DBEdit17Exit(DBEdit17);
}

// Turns the modality code into the values that depend on it. These are copied into the note, so
// they must be refreshed together whenever the code changes.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit17Exit(TObject*) {
  TQuery* n = Nota();
  // Passing through the field while the note is only being viewed must not write to it.
  if (!EmEdicao(n)) return;
  if (!Preenchido(n, "CODIGO_MODALIDADE_TRANSPORTE")) {
    // The plate fields keep their visibility.
    n->FieldByName("ID_MODALIDADE_TRANSPORTE")->Clear();
    n->FieldByName("DESCRICAO_MODALIDADE_TRANSP")->SetAsString("");
    n->FieldByName("UTILIZA_PLACA")->SetValue(0);
    return;
  }
  auto m = AbreQuery(kSqlModalidadeTransporte,
                     {{"CODIGO", n->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->Value()}});
  // The test stands ahead of the copies because an empty result has no row to take the id,
  // description and flag from.
  if (m->IsEmpty()) Recusa("Modalidade de Transporte não encontrada!", mtWarning, DBEdit17);
  n->FieldByName("ID_MODALIDADE_TRANSPORTE")
      ->SetValue(m->FieldByName("ID_MODALIDADE_TRANSPORTE")->Value());
  n->FieldByName("DESCRICAO_MODALIDADE_TRANSP")->SetValue(m->FieldByName("DESCRICAO")->Value());
  n->FieldByName("UTILIZA_PLACA")->SetValue(m->FieldByName("UTILIZA_PLACA")->Value());
  // Only a flag of exactly 1 shows the plate fields; any other value hides them.
  exibePlaca(ValorOuZero(m->FieldByName("UTILIZA_PLACA")->Value()) == 1);
}

void TF_Nota_Entrada_Detalhe_Novo::b_transportadoraClick(TObject*) {
  if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
  const Variant escolha = PesquisaPalavra(kSqlPesquisaTransportadora, 2);
  if (escolha.IsNull()) return;
  TQuery* n = Nota();
  EditaNota(n);
  // The search returns only the carrier's key. The exit handler called next completes the rest
  // through PreencheTransportadora, the same path a typed key takes.
  n->FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetValue(escolha);
  DBEdit13Exit(DBEdit13);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit13Exit(TObject*) {
  TQuery* n = Nota();
  // The search button's enabled state also governs the typed field: while the button is disabled,
  // leaving the field does not look the carrier up.
  if (!EmEdicao(n) || !b_transportadora->Enabled()) return;
  PreencheTransportadora(*n, DBEdit13);
}

// ---- product reception ----------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton7Click(TObject*) {
  TQuery* n = Nota();
  // The search form receives finished SQL text and no parameters, so the markers "= EMPRESA" and
  // "= FORNECEDOR" in the constant are replaced by the note's own codes. With company 3 and
  // supplier 120 they become "= 3" and "= 120". The constant must keep both markers spelled
  // exactly like this.
  std::string sql = StringReplace(kSqlPesquisaRecepcao, "= EMPRESA",
                                  "= " + NumeroSQL(ValorFrete(n, "CODIGO_EMPRESA")), false, false);
  sql = StringReplace(sql, "= FORNECEDOR", "= " + NumeroSQL(ValorFrete(n, "CODIGO_FORNECEDOR")),
                      false, false);
  const Variant escolha = F_PesquisaGlobal5->Open(sql, 1, "", pgWordSearch, 1, 1);
  if (escolha.IsNull()) return;
  EditaNota(n);
  n->FieldByName("ID_RECEPCAO_PRODUTO")->SetValue(escolha);
  DBEdit16Exit(DBEdit16);
}

// Checks the reception in two steps: it must exist for the note's company and supplier, and, if it
// is new to this note, no link to it may exist yet. An empty field is accepted.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit16Exit(TObject*) {
  TQuery* n = Nota();
  TField* recepcao = n->FieldByName("ID_RECEPCAO_PRODUTO");
  if (recepcao->IsNull()) return;
  bool valida = !AbreQuery(kSqlRecepcao,
                           {{"ID_RECEPCAO_PRODUTO", recepcao->Value()},
                            {"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()},
                            {"CODIGO_FORNECEDOR", n->FieldByName("CODIGO_FORNECEDOR")->Value()}})
                     ->IsEmpty();
  // A note keeps its own reception; a new or changed one must be free.
  const bool nova = n->State() == dsInsert ||
                    (n->State() == dsEdit && !(recepcao->Value() == recepcao->OldValue()));
  // The link query would also find the note's own saved link, hence the test on nova. A note saved
  // with reception 50 and still holding 50 skips the query; changed to 51, it passes only if the
  // query for 51 returns no row.
  if (valida && nova)
    valida = AbreQuery(kSqlRecepcaoLigada, {{"ID_RECEPCAO_PRODUTO", recepcao->Value()}})->IsEmpty();
  if (!valida) {
    // The first check also runs while the note is just being viewed, so edit state is needed
    // before the field can be cleared.
    EditaNota(n);
    // Cleared ahead of the message, so the refused number does not stay in the note.
    recepcao->Clear();
    Recusa("Recepção do Produto não informada no Sistema!", mtWarning, DBEdit16);
  }
}

// ---- freight tab ----------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::B_Adiciona_NotaClick(TObject*) {
  if (!B_Adiciona_Nota->Enabled()) return;
  // The note is saved first because its key, read on the next line, is what the freight lines hang
  // on.
  GravaNotaAntes(*this, true);
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // The parameter called SEQUENCIAL_NOTA_ENTRADA takes the key of this freight note, whereas the
  // row field of the same name holds the goods note.
  Q_Frete_Nota->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
  F_Nota_Entrada_Frete_Novo->NovoRegistro(Q_Frete_Nota);
  // Reopened with the same key so that the grid reflects what is stored for this note after the
  // dialog.
  Reabre(Q_Frete_Nota, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
}

void TF_Nota_Entrada_Detalhe_Novo::B_Exclui_NotaClick(TObject*) {
  if (!B_Exclui_Nota->Enabled() || Vazio(Q_Frete_Nota)) return;
  F_Nota_Entrada_Frete_Novo->ExcluiRegistro(Q_Frete_Nota);
}

// Gives a new line its own key from the sequence and ties it to the note on screen through
// SEQUENCIAL_NOTA_FRETE. SEQUENCIAL_NOTA_ENTRADA is left for the goods note, which
// Q_Frete_NotaBeforePost looks up.
void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterInsert(TDataSet& d) {
  d.FieldByName("SEQUENCIAL_FRETE_NOTA_ENTRADA")
      ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_FRETE_NOTA_ENTRADA")));
  d.FieldByName("SEQUENCIAL_NOTA_FRETE")
      ->SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

// Asks for confirmation when the goods note and this note have different entry dates. Equal days
// post without a question.
void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaBeforePost(TDataSet& d) {
  auto nota =
      AbreQuery(kSqlNotaDoFrete,
                {{"SEQUENCIAL_NOTA_ENTRADA", d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  // With no goods note found there is no date to compare, and the post goes on.
  if (nota->IsEmpty()) return;
  TQuery* n = Nota();
  const Variant entrada = nota->FieldByName("DATA_ENTRADA")->Value();
  if (Data(entrada) == Data(n->FieldByName("DATA_ENTRADA")->Value())) return;
  // Any answer other than yes, including closing the dialog, reaches Abort, which stops the post
  // by a silent exception; the row is not written.
  if (MessageDlg("A nota entrada " + nota->FieldByName("NOTA_ENTRADA")->AsString() +
                     " a qual irá fazer o rateio possui data entrada " + Data(entrada) +
                     " diferente da nota do frete " +
                     Data(n->FieldByName("DATA_EMISSAO")->Value()) + ", deseja prosseguir ?",
                 mtConfirmation, mbYesNo) != mrYes)
    Abort();
}

}  // namespace vorta
