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

constexpr const char* kInativado =
    " encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";

void Limpa(TDataSet* ds, std::initializer_list<const char*> campos) {
  for (const char* c : campos) ds->FieldByName(c)->Clear();
}

bool Vazio(TDataSet* ds, const std::string& campo) {
  return Trim(ds->FieldByName(campo)->AsString()).empty();
}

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
  TQuery* n = Nota();
  struct Fim {
    TF_Nota_Entrada_Detalhe* d;
    TWinControl* saindo;
    ~Fim() {
      // Also when the counterparty was refused.
      d->vCGCFornecedorold = d->Nota()->FieldByName("CODIGO_FORNECEDOR")->AsString();
      d->codigo_fornecedor_pesquisa_lupa = 0;
      d->controlaCamposTransparentes(saindo);
    }
  } fim{this, Origem};
  if (!EmEdicao(n)) return;
  auto* deixado = static_cast<TDBEdit*>(Origem);
  TDBEdit* outro = deixado == DBEdit1 ? DBEdtCNPJPessoa : DBEdit1;
  // Emptying one edit lets go of the counterparty the other named.
  if (Vazio(n, deixado->DataField())) n->FieldByName(outro->DataField())->Clear();
  ctrl = Origem;
  if (DBEdit1->DataField() != "CODIGO_FORNECEDOR")
    buscaCliente();
  else
    buscaFornecedor();
  // The property's state wins over the counterparty's.
  if (!n->FieldByName("ID_PROPRIEDADE_RURAL")->IsNull()) {
    auto p = AbreQuery(kSqlUFPropriedade,
                       {{"ID_PROPRIEDADE_RURAL", n->FieldByName("ID_PROPRIEDADE_RURAL")->Value()}});
    if (!p->IsEmpty())
      n->FieldByName("UF_CLIENTE_FORNECEDOR")->SetValue(p->FieldByName("UF")->Value());
  }
  if (!(n->FieldByName("CODIGO_CLIENTE")->Value() == v_codigo_cliente_old) ||
      !(n->FieldByName("CODIGO_FORNECEDOR")->Value() == v_codigo_fornecedor_old))
    sugereTransportadora();
  v_codigo_cliente_old = n->FieldByName("CODIGO_CLIENTE")->Value();
  v_codigo_fornecedor_old = n->FieldByName("CODIGO_FORNECEDOR")->Value();
}

void TF_Nota_Entrada_Detalhe::buscaFornecedor() {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  // A supplier already found is not looked up again while its code stays.
  if (n->FieldByName("CODIGO_FORNECEDOR")->AsString() == vCGCFornecedorold &&
      ValorOuZero(n->FieldByName("CODIGO_FORNECEDOR")->Value()) != 0)
    return;
  Limpa(n, {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR",
            "NOME_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "ID_CONTRATO", "DESCRICAO_CONTRATO",
            "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"});
  const bool porCNPJ = ctrl == DBEdtCNPJPessoa;
  auto f =
      AbreQuery(kSqlFornecedores,
                {{"CODIGO", porCNPJ ? Variant(0) : n->FieldByName("CODIGO_FORNECEDOR")->Value()},
                 {"CNPJ", porCNPJ ? n->FieldByName("CGC_FORNECEDOR")->Value() : Variant()}});
  Limpa(n, {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
            "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_FORNECEDOR"});
  if (f->IsEmpty()) return;
  const Variant cgc = f->FieldByName("CGC")->Value();
  Variant codigo, nome, uf;
  if (f->RecordCount() == 1) {
    if (EntidadeAtiva(f->FieldByName("ID_ENTIDADE")->Value()) == 0)
      Recusa(std::string("Atenção! Esse Fornecedor") + kInativado, mtError, ctrl);
    codigo = f->FieldByName("CODIGO_FORNECEDOR")->Value();
    nome = f->FieldByName("RAZAO_SOCIAL")->Value();
    uf = f->FieldByName("UF")->Value();
  } else {
    // Suppliers sharing a tax id: the clerk picks one; cancelling keeps
    // the typed tax id only.
    EscolheFornecedorCNPJ(cgc.AsString(), codigo, nome, uf);
  }
  n->FieldByName("CODIGO_FORNECEDOR")->SetValue(codigo);
  n->FieldByName("CODIGO_CLIENTE_FORNECEDOR")->SetValue(codigo);
  n->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetValue(nome);
  n->FieldByName("NOME_CLIENTE_FORNECEDOR")->SetValue(nome);
  n->FieldByName("UF_CLIENTE_FORNECEDOR")->SetValue(uf);
  n->FieldByName("CGC_FORNECEDOR")->SetValue(cgc);
  AplicaDadosFornecedor();
}

void TF_Nota_Entrada_Detalhe::AplicaDadosFornecedor() {
  TQuery* n = Nota();
  auto dados = AbreQuery(kSqlDadosFornecedor,
                         {{"CODIGO_FORNECEDOR", n->FieldByName("CODIGO_FORNECEDOR")->Value()}});
  const bool temDados = !dados->IsEmpty();
  exibePropriedadeRural(temDados && ValorOuZero(dados->FieldByName("PROPRIEDADES")->Value()) > 0);
  n->FieldByName("PLACA_VEICULO")->EditMask =
      temDados && ValorOuZero(dados->FieldByName("CODIGO_PAIS")->Value()) == 55 ? "LLL 0A00" : "";
  TField* numero = n->FieldByName("NOTA_ENTRADA");
  if (temDados && dados->FieldByName("TIPO_ENTIDADE")->AsString() == "E") {
    numero->DisplayFormat.clear();
    numero->EditMask.clear();
    return;
  }
  auto* lista = dynamic_cast<TF_Nota_Entrada*>(Owner());
  TQuery* parametro = lista ? lista->Q_NotaEntradaParametro : nullptr;
  if (!parametro || !parametro->Active() || parametro->IsEmpty()) return;
  numero->DisplayFormat = parametro->FieldByName("MASCARA_NUMERO_DOCUMENTO")->AsString();
  numero->EditMask = numero->DisplayFormat;
}

void TF_Nota_Entrada_Detalhe::buscaCliente() {
  TQuery* n = Nota();
  if (!V_Carrega_CPF_CNPJ) return;
  Limpa(n, {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
            "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR"});
  const bool porCNPJ = ctrl == DBEdtCNPJPessoa;
  auto c = AbreQuery(kSqlClientes,
                     {{"CODIGO", porCNPJ ? Variant(0) : n->FieldByName("CODIGO_CLIENTE")->Value()},
                      {"CNPJ", porCNPJ ? n->FieldByName("CGC_CLIENTE")->Value() : Variant()}});
  if (c->IsEmpty()) {
    Limpa(n, {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "NOME_CLIENTE_FORNECEDOR",
              "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_CLIENTE"});
  } else {
    if (EntidadeAtiva(c->FieldByName("ID_ENTIDADE")->Value()) == 0)
      Recusa(std::string("Atenção! Esse Cliente") + kInativado, mtError, ctrl);
    const Variant codigo = c->FieldByName("CODIGO_CLIENTE")->Value();
    const Variant nome = c->FieldByName("RAZAO_SOCIAL")->Value();
    n->FieldByName("CODIGO_CLIENTE")->SetValue(codigo);
    n->FieldByName("CODIGO_CLIENTE_FORNECEDOR")->SetValue(codigo);
    n->FieldByName("RAZAO_SOCIAL_CLIENTE")->SetValue(nome);
    n->FieldByName("NOME_CLIENTE_FORNECEDOR")->SetValue(nome);
    n->FieldByName("UF_CLIENTE_FORNECEDOR")->SetValue(c->FieldByName("UF")->Value());
    n->FieldByName("CGC_CLIENTE")->SetValue(c->FieldByName("CGC")->Value());
  }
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
  auto focado = [Saindo](TWinControl* e) { return e != Saindo && e->Focused(); };
  const bool vazios = Vazio(n, DBEdit1->DataField()) && Vazio(n, DBEdtCNPJPessoa->DataField()) &&
                      !focado(DBEdit1) && !focado(DBEdtCNPJPessoa);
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
  if (!Exibe && EmEdicao(n)) Limpa(n, {"ID_PROPRIEDADE_RURAL", "DESC_PROPRIEDADE_RURAL"});
  panel_propriedade->SetVisible(Exibe);
  const bool editavel = Exibe && ValorOuZero(n->FieldByName("IMPORTADA")->Value()) == 0;
  DBEdit32->SetEnabled(editavel);
  b_propriedade->SetEnabled(editavel);
}

}  // namespace vorta
