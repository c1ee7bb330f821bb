// The note's counterparty: a supplier, or the client of a return, typed by
// code or by tax id (CNPJ/CPF) in two edits side by side. Leaving either
// looks it up and fills the header's counterparty columns; its rural
// properties show or hide the property panel, and its country and entity
// type decide the plate and number masks. Grey placeholders name the two
// edits while both are empty.
#include <string>

#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "incoming/BuscaEmitenteNotaEntrada.h"
#include "incoming/CamposCabecalhoNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada_antiga;
using namespace campos_nota_entrada;

namespace {

// Reacts to the counterparty edits being left and keeps the header in step. Both exits reach
// SaiDoEmitente, which runs the lookup through ContinuaSaidaDoEmitente and then, even after a
// failure, refreshes the placeholders and the property panel. The field DBEdit1 is bound to, not
// the edit that was left, decides between supplier and client. The edit left is kept in ctrl for
// the lookups, and the codes of the last exit are kept in members to detect a change.
void Limpa(TDataSet* ds, std::initializer_list<const char*> campos) {
  for (const char* c : campos) ds->FieldByName(c)->Clear();
}

bool EmBrancoEmitente(TDataSet* ds, const std::string& campo) {
  return Trim(ds->FieldByName(campo)->AsString()).empty();
}

// Read-only and out of the tab order, it is there to be clicked: its OnEnter handler hides it and
// hands the focus to the real edit.
TEdit* Placeholder(TF_Nota_Entrada_Detalhe* tela, const char* nome, const char* texto) {
  auto* e = make<TEdit>(tela, nome, tela->Panel1);
  e->SetText(texto);
  e->Color = clWhite;
  e->Font.Color = clSilver;
  e->TabStop = false;
  e->ReadOnly = true;
  return e;
}

}  // namespace

void TF_Nota_Entrada_Detalhe::CriaEmitente() {
  edtCodTransparente = Placeholder(this, "edtCodTransparente", "Código");
  edtCNPJTransparente = Placeholder(this, "edtCNPJTransparente", "CNPJ");
  edtCodTransparente->OnEnter = [this](TObject* s) { edtCodTransparenteEnter(s); };
  edtCNPJTransparente->OnEnter = [this](TObject* s) { edtCNPJTransparenteEnter(s); };
  for (TEdit* e : {edtCodTransparente, edtCNPJTransparente})
    e->OnExit = [this](TObject*) { controlaCamposTransparentes(); };
  DBEdtCNPJPessoa->OnExit = [this](TObject* s) { DBEdtCNPJPessoaExit(s); };
  panel_propriedade = Painel(this, "panel_propriedade", Panel1, alNone);
}

void TF_Nota_Entrada_Detalhe::DBEdit1Exit(TObject*) { SaiDoEmitente(DBEdit1); }
void TF_Nota_Entrada_Detalhe::DBEdtCNPJPessoaExit(TObject*) { SaiDoEmitente(DBEdtCNPJPessoa); }

void TF_Nota_Entrada_Detalhe::SaiDoEmitente(TWinControl* Origem) {
  // Also when the counterparty was refused. It reads the database, so it
  // runs as a statement, not from a destructor: a failure reaches the clerk
  // as any other.
  auto fim = [this, Origem] {
    // Holds the supplier code, not a tax id; buscaFornecedor passes it to the next lookup as the
    // previous value.
    vCGCFornecedorold = Nota()->FieldByName("CODIGO_FORNECEDOR")->AsString();
    codigo_fornecedor_pesquisa_lupa = 0;
    controlaCamposTransparentes(Origem);
  };
  try {
    ContinuaSaidaDoEmitente(Origem);
  } catch (...) {
    // The original error goes on after this. The normal call stands outside the try, so a failure
    // inside fim does not run it a second time.
    fim();
    throw;
  }
  fim();
}

void TF_Nota_Entrada_Detalhe::ContinuaSaidaDoEmitente(TWinControl* Origem) {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  auto* deixado = static_cast<TDBEdit*>(Origem);
  TDBEdit* outro = deixado == DBEdit1 ? DBEdtCNPJPessoa : DBEdit1;
  // Emptying one edit lets go of the counterparty the other named.
  if (EmBrancoEmitente(n, deixado->DataField())) n->FieldByName(outro->DataField())->Clear();
  // Set before the lookups, which read it to know whether to search by tax id and where to put the
  // focus when the record is inactive.
  ctrl = Origem;
  if (DBEdit1->DataField() != "CODIGO_FORNECEDOR")
    buscaCliente();
  else
    buscaFornecedor();
  // The property's state wins over the counterparty's.
  UFDaPropriedadeDoEmitente(*n);
  // Only a changed code proposes a carrier: leaving with supplier 120 again proposes nothing,
  // going from 120 to 135 does. The old codes are updated afterwards, so if the proposal fails the
  // next exit tries again.
  if (!(n->FieldByName("CODIGO_CLIENTE")->Value() == v_codigo_cliente_old) ||
      !(n->FieldByName("CODIGO_FORNECEDOR")->Value() == v_codigo_fornecedor_old))
    sugereTransportadora();
  v_codigo_cliente_old = n->FieldByName("CODIGO_CLIENTE")->Value();
  v_codigo_fornecedor_old = n->FieldByName("CODIGO_FORNECEDOR")->Value();
}

void TF_Nota_Entrada_Detalhe::buscaFornecedor() {
  const auto buscado = BuscaFornecedorDoEmitente(
      *Nota(), {.PorCNPJ = ctrl == DBEdtCNPJPessoa, .FocoSeInativo = ctrl}, vCGCFornecedorold,
      [this](const std::string& CNPJ, Variant& Codigo, Variant& RazaoSocial, Variant& UF) {
        PesquisaFornecedorCNPJ(CNPJ, Codigo, UF, RazaoSocial);
      });
  // A cancelled choice refreshes the supplier data as well; on other results nothing is applied
  // here, though the property panel is still rechecked when the exit ends.
  if (buscado == FornecedorBuscado::Encontrado || buscado == FornecedorBuscado::EscolhaCancelada)
    AplicaDadosFornecedor();
}

void TF_Nota_Entrada_Detalhe::AplicaDadosFornecedor() {
  auto* lista = dynamic_cast<TF_Nota_Entrada*>(Owner());
  // The namespace is spelled out because the method of the same name would otherwise hide the
  // function. When the owner is not the list form, null goes in place of its parameters query.
  exibePropriedadeRural(campos_nota_entrada::AplicaDadosFornecedor(
      *Nota(), lista ? lista->Q_NotaEntradaParametro : nullptr));
}

void TF_Nota_Entrada_Detalhe::buscaCliente() {
  if (!V_Carrega_CPF_CNPJ) return;
  BuscaClienteDoEmitente(*Nota(), {.PorCNPJ = ctrl == DBEdtCNPJPessoa, .FocoSeInativo = ctrl});
  verificaPropriedadeCliente();
}

// ---- placeholders ----

void TF_Nota_Entrada_Detalhe::edtCodTransparenteEnter(TObject*) {
  edtCodTransparente->Hide();
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Nota_Entrada_Detalhe::edtCNPJTransparenteEnter(TObject*) {
  edtCNPJTransparente->Hide();
  if (DBEdtCNPJPessoa->CanFocus()) DBEdtCNPJPessoa->SetFocus();
}

void TF_Nota_Entrada_Detalhe::controlaCamposTransparentes(TWinControl* Saindo) {
  TQuery* n = Nota();
  if (!n || !n->Active()) return;
  // The edit being left may still report the focus during its own exit, so it is counted as
  // unfocused.
  auto focado = [Saindo](TWinControl* e) { return e != Saindo && e->Focused(); };
  // One filled edit is enough to hide both placeholders: code 57 with no tax id gives false.
  const bool vazios = EmBrancoEmitente(n, DBEdit1->DataField()) &&
                      EmBrancoEmitente(n, DBEdtCNPJPessoa->DataField()) && !focado(DBEdit1) &&
                      !focado(DBEdtCNPJPessoa);
  edtCodTransparente->SetVisible(vazios);
  edtCNPJTransparente->SetVisible(vazios);
  verificaPropriedadeRural();
}

// ---- rural property ----

void TF_Nota_Entrada_Detalhe::verificaPropriedadeRural() {
  if (UpperCase(DBEdit1->DataField()) == "CODIGO_FORNECEDOR")
    verificaPropriedadeFornecedor();
  else
    verificaPropriedadeCliente();
}

void TF_Nota_Entrada_Detalhe::verificaPropriedadeFornecedor() {
  auto dados =
      AbreQuery(kSqlDadosFornecedor,
                {{"CODIGO_FORNECEDOR", Nota()->FieldByName("CODIGO_FORNECEDOR")->Value()}});
  exibePropriedadeRural(!dados->IsEmpty() &&
                        ValorOuZero(dados->FieldByName("PROPRIEDADES")->Value()) > 0);
}

void TF_Nota_Entrada_Detalhe::verificaPropriedadeCliente() {
  // Properties are counted by entity, so the client code is first turned into its ID_ENTIDADE.
  const Variant entidade = BuscaValorCampo("VORTA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE",
                                           Nota()->FieldByName("CODIGO_CLIENTE")->Value());
  exibePropriedadeRural(
      ValorOuZero(AbreQuery(kSqlPropriedadesDaEntidade, {{"ID_ENTIDADE", entidade}})
                      ->FieldByName("QTD")
                      ->Value()) > 0);
}

void TF_Nota_Entrada_Detalhe::exibePropriedadeRural(bool Exibe) {
  TQuery* n = Nota();
  // The fiscal-stamp panel shares the taller header.
  auto* timbrado = PnlControleTimbrado;
  const bool alto = Exibe || (timbrado && timbrado->Visible());
  Panel1->Height = alto ? 148 : 133;
  // Hiding the panel drops the property from the note, but only while the record is being edited,
  // so browsing leaves the stored link alone.
  if (!Exibe && EmEdicao(n)) Limpa(n, {"ID_PROPRIEDADE_RURAL", "DESC_PROPRIEDADE_RURAL"});
  panel_propriedade->SetVisible(Exibe);
  // An imported note shows its property but locks it; an empty IMPORTADA counts as 0 and stays
  // editable.
  const bool editavel = Exibe && ValorOuZero(n->FieldByName("IMPORTADA")->Value()) == 0;
  DBEdit32->SetEnabled(editavel);
  b_propriedade->SetEnabled(editavel);
}

}  // namespace vorta
