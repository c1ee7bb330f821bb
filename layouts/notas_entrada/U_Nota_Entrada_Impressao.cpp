/*
 * Asks for the client, carrier and rural property of the current incoming note before it is
 * printed. The form edits the caller's own dataset through its data source: client and carrier sit
 * in bound edits, while the property is plain text that is converted later. FormShow reads the
 * calculation method first, since it decides which rows show, which property table is searched and
 * whether the client is checked. The searches and the exit handlers fill in codes and names, and
 * OK checks them, saves the note and sets Confirmado.
 */
#include "layouts/notas_entrada/U_Nota_Entrada_Impressao.h"

#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The searches here list the name or address first and the code second. The click handlers store
// the search's result as the code, so keep that order when adding columns.
const char* const kSqlPesquisaClientes = R"sql(
select razao_social "Razão Social", codigo_cliente "Código", cgc "CGC", nome_fantazia "Fantasia"
  from VORTA_FIN.CLIENTE
)sql";

const char* const kSqlPesquisaTransportadoras = R"sql(
select razao_social "Razão Social", sequencial_transportadora "Código"
  from VORTA_VEN.TRANSPORTADORA
)sql";

// Properties belong to the entity behind the client, hence the subquery. The parameter name must
// match the one b_propriedadeClick passes.
const char* const kSqlPesquisaPropriedadesCliente = R"sql(
select endereco "Endereço", id_propriedade_rural "Código"
  from VORTA_COOP.propriedade_rural
 where id_entidade = (select id_entidade from VORTA_FIN.cliente where codigo_cliente = :codigo_cliente)
)sql";

// Used under METODO_A when the note has no client yet, so properties of every entity are listed.
const char* const kSqlPesquisaPropriedadesCoop = R"sql(
select endereco "Endereço", id_propriedade_rural "Código"
  from VORTA_COOP.propriedade_rural
)sql";

// Methods other than METODO_A take properties from this schema, the one Edit_PropriedadeExit then
// reads the description from.
const char* const kSqlPesquisaPropriedadesPec = R"sql(
select DESCRICAO "Descrição", id_propriedade_rural "Código"
  from VORTA_PEC.PROPRIEDADE_RURAL
)sql";

const char* const kSqlClienteExiste = R"sql(
select 1 from VORTA_FIN.cliente where codigo_cliente = :codigo_cliente
)sql";

const char* const kSqlClientePorCnpj = R"sql(
select CGC from VORTA_FIN.cliente where CGC = :CGC
)sql";

// Virtual key code of F3 (F1 is 112).
constexpr Word kF3 = 114;

}  // namespace

// The data source is only borrowed: the handlers reach the note through it, so it must outlive the
// form and have a dataset.
TF_Nota_Entrada_Impressao::TF_Nota_Entrada_Impressao(TComponent* owner, TDataSource* notas)
    : TFilter(owner), notas_(notas) {
  SetName("F_Nota_Entrada_Impressao");
  Caption = "Impressão";
  Width = 515;
  Height = 162;
  auto negrito = [](TLabel* l) {
    l->Font.Color = clNavy;
    l->Font.Bold = true;
  };
  DBEdit1 = CampoDB(this, "DBEdit1", this, notas, "CODIGO_CLIENTE");
  Label2 = RotuloDe(this, "Label2", DBEdit1, "Cliente");
  b_Cliente = Botao(this, "b_Cliente", this, "");
  DBText1 = TextoDB(this, "DBText1", this, notas, "RAZAO_SOCIAL_CLIENTE");
  DBText1->Font.Color = clNavy;
  DBText1->Font.Bold = true;
  DBEdit2 = CampoDB(this, "DBEdit2", this, notas, "SEQUENCIAL_TRANSPORTADORA");
  Label3 = RotuloDe(this, "Label3", DBEdit2, "Transportadora");
  b_transportadora = Botao(this, "b_transportadora", this, "");
  Lb_Transportadora = Rotulo(this, "Lb_Transportadora", this, "-");
  negrito(Lb_Transportadora);
  Edit_Propriedade = make<TEdit>(this, "Edit_Propriedade", this);
  Label1 = RotuloDe(this, "Label1", Edit_Propriedade, "Propriedade");
  b_propriedade = Botao(this, "b_propriedade", this, "");
  Lb_Propriedade = Rotulo(this, "Lb_Propriedade", this, "-");
  negrito(Lb_Propriedade);

  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  Edit_Propriedade->OnExit = [this](TObject* s) { Edit_PropriedadeExit(s); };
  b_Cliente->OnClick = [this](TObject* s) { b_ClienteClick(s); };
  b_transportadora->OnClick = [this](TObject* s) { b_transportadoraClick(s); };
  b_propriedade->OnClick = [this](TObject* s) { b_propriedadeClick(s); };
  // F3 goes through the button's own click, so key and mouse share one path.
  DBEdit1->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == kF3 && b_Cliente->Enabled()) b_Cliente->userClick();
  };
  DBEdit2->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == kF3) b_transportadora->userClick();
  };
  Edit_Propriedade->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == kF3 && b_propriedade->Enabled()) b_propriedade->userClick();
  };
}

TDataSet& TF_Nota_Entrada_Impressao::Nota() const { return *notas_->DataSet(); }

void TF_Nota_Entrada_Impressao::LinhaVisivel(TWinControl* edit, TControl* botao, TControl* rotulo,
                                             TControl* texto, bool visivel) {
  // The cast gives the braced list a single element type; without it the loop does not compile, as
  // edit is a TWinControl.
  for (TControl* c : {static_cast<TControl*>(edit), botao, rotulo, texto}) c->SetVisible(visivel);
}

// Runs at each showing, so a changed setting or another current note is picked up. Any method
// other than METODO_A and METODO_C hides the property row and empties its text, and an empty text
// makes OK clear the note's property.
void TF_Nota_Entrada_Impressao::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  DBEdit2Exit(DBEdit2);
  modo_ = ValorConfiguracao("calculo_faturamento").AsString();
  TDataSet& nota = Nota();
  if (modo_ == "METODO_A") {
    LinhaVisivel(Edit_Propriedade, b_propriedade, Label1, Lb_Propriedade, true);
    Edit_Propriedade->SetText("");
    Lb_Propriedade->Caption = "-";
    Edit_Propriedade->SetText(nota.FieldByName("ID_PROPRIEDADE_RURAL")->AsString());
    Edit_PropriedadeExit(Edit_Propriedade);
  } else if (modo_ == "METODO_C") {
    LinhaVisivel(DBEdit1, b_Cliente, Label2, DBText1, false);
    Edit_Propriedade->SetText(nota.FieldByName("ID_PROPRIEDADE_RURAL")->AsString());
  } else {
    LinhaVisivel(Edit_Propriedade, b_propriedade, Label1, Lb_Propriedade, false);
    Edit_Propriedade->SetText("");
  }
  nota.Edit();
  id_propriedade = 0;
}

// The name is written into the note's own field, which DBText1 displays; the carrier's name goes
// only to a label.
void TF_Nota_Entrada_Impressao::DBEdit1Exit(TObject*) {
  TDataSet& nota = Nota();
  if (!nota.Editing()) nota.Edit();
  nota.FieldByName("RAZAO_SOCIAL_CLIENTE")
      ->SetValue(BuscaValorCampo("VORTA_FIN.CLIENTE", "Razao_Social", "CODIGO_CLIENTE",
                                 nota.FieldByName("CODIGO_CLIENTE")->Value()));
}

void TF_Nota_Entrada_Impressao::DBEdit2Exit(TObject*) {
  Lb_Transportadora->Caption =
      BuscaValorCampo("VORTA_VEN.TRANSPORTADORA", "Razao_Social", "sequencial_transportadora",
                      Nota().FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value())
          .AsString();
}

void TF_Nota_Entrada_Impressao::Edit_PropriedadeExit(TObject*) {
  const std::string texto = Trim(Edit_Propriedade->Text());
  // The cooperative's property is only looked up here, by the text as typed:
  // a text that is no number finds none, and only OK converts it.
  if (modo_ == "METODO_A") {
    Lb_Propriedade->Caption = texto.empty()
                                  ? ""
                                  : BuscaValorCampo("VORTA_COOP.Propriedade_Rural", "endereco",
                                                    "id_propriedade_rural", Variant(texto))
                                        .AsString();
    return;
  }
  // An empty text becomes null and clears the property in the note; "15" is stored as the number
  // 15. A text that is no number raises here, before the note is touched.
  const Variant id = texto.empty() ? Variant() : Variant(StrToFloat(texto));
  Lb_Propriedade->Caption = id.IsNull() ? ""
                                        : BuscaValorCampo("VORTA_PEC.Propriedade_Rural",
                                                          "descricao", "id_propriedade_rural", id)
                                              .AsString();
  TDataSet& nota = Nota();
  if (!nota.Editing()) nota.Edit();
  nota.FieldByName("ID_PROPRIEDADE_RURAL")->SetValue(id);
}

void TF_Nota_Entrada_Impressao::b_ClienteClick(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  const Variant codigo = PesquisaGlobal2(kSqlPesquisaClientes, 2, pgWordSearch, 1, 1);
  // Null means nothing was chosen, and the note keeps its client.
  if (codigo.IsNull()) return;
  TDataSet& nota = Nota();
  if (!nota.Editing()) nota.Edit();
  nota.FieldByName("CODIGO_CLIENTE")->SetValue(codigo);
  // Setting the field from code does not fire the edit's exit event, so the name is refreshed by
  // hand.
  DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Impressao::b_transportadoraClick(TObject*) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  const Variant codigo = PesquisaGlobal2(kSqlPesquisaTransportadoras, 2, pgWordSearch, 1, 1);
  if (codigo.IsNull()) return;
  TDataSet& nota = Nota();
  if (!nota.Editing()) nota.Edit();
  nota.FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetValue(codigo);
  DBEdit2Exit(DBEdit2);
}

void TF_Nota_Entrada_Impressao::b_propriedadeClick(TObject*) {
  if (Edit_Propriedade->CanFocus()) Edit_Propriedade->SetFocus();
  Variant codigo;
  const Variant cliente = Nota().FieldByName("CODIGO_CLIENTE")->Value();
  if (modo_ == "METODO_A" && !cliente.IsNull())
    codigo = PesquisaGlobal2(kSqlPesquisaPropriedadesCliente, 2, pgWordSearch, 1, 1,
                             TF_PesquisaGlobal2::Parametros{{"codigo_cliente", cliente}});
  else if (modo_ == "METODO_A")
    codigo = PesquisaGlobal2(kSqlPesquisaPropriedadesCoop, 2, pgWordSearch, 1, 1);
  else
    codigo = PesquisaGlobal2(kSqlPesquisaPropriedadesPec, 2, pgWordSearch, 1, 1);
  if (codigo.IsNull()) return;
  // The "0" mask writes the code as plain digits, 15 as "15", which both the lookup by text and
  // the conversion on OK can read.
  Edit_Propriedade->SetText(FormatFloat("0", ValorOuZero(codigo)));
  Edit_PropriedadeExit(Edit_Propriedade);
}

void TF_Nota_Entrada_Impressao::B_OKClick(TObject*) {
  // Dropping the focus makes the edit in use hand over its text and run its exit handler before
  // the checks below read the note.
  SetActiveControl(nullptr);
  TDataSet& nota = Nota();
  if (!nota.Editing()) nota.Edit();
  // METODO_C hides the client row, so no client is demanded there. A blank code is refused like an
  // unknown one, because comparing with null matches no row.
  if (modo_ != "METODO_C" &&
      AbreQuery(kSqlClienteExiste,
                {{"codigo_cliente", nota.FieldByName("CODIGO_CLIENTE")->Value()}})
          ->IsEmpty()) {
    MessageDlg("Cliente não cadastrado !", mtError, {mbOK});
    Abort();
  }
  // A blank client CGC takes the supplier's, but only if a client is registered with exactly that
  // CGC; otherwise it stays empty.
  if (Trim(nota.FieldByName("CGC_CLIENTE")->AsString()).empty()) {
    Owned<TQuery> cliente =
        AbreQuery(kSqlClientePorCnpj, {{"CGC", nota.FieldByName("CGC_FORNECEDOR")->Value()}});
    nota.FieldByName("CGC_CLIENTE")
        ->SetAsString(cliente->IsEmpty() ? "" : cliente->FieldByName("CGC")->AsString());
  }
  const std::string propriedade = Trim(Edit_Propriedade->Text());
  if (!propriedade.empty()) {
    id_propriedade = StrToFloat(propriedade);
    nota.FieldByName("ID_PROPRIEDADE_RURAL")->SetValue(id_propriedade);
  } else {
    nota.FieldByName("ID_PROPRIEDADE_RURAL")->Clear();
  }
  if (nota.Editing()) {
    // Post only puts the record in the update cache and ApplyUpdates sends it to the database. On
    // failure the cached changes are dropped and the error goes on, so the form is not confirmed.
    // CommitUpdates empties the cache only after success.
    try {
      nota.Post();
      nota.ApplyUpdates();
    } catch (...) {
      nota.CancelUpdates();
      throw;
    }
    nota.CommitUpdates();
  }
  Confirmado = true;
  SetModalResult(mrOk);
}

void TF_Nota_Entrada_Impressao::B_CancelaClick(TObject*) {
  // OK sets this number before saving, so a failed save followed by Cancel would otherwise leave
  // it behind.
  id_propriedade = 0;
  Confirmado = false;
  SetModalResult(mrCancel);
}

}  // namespace vorta
