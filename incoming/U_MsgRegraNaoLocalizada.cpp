/*
 * Fills a modal warning with the values under which an item's tax rules were looked for. The
 * constructor builds the whole window, with blank read-only edits; ChamaTela then copies text into
 * them from the note's and the item's datasets, hides the groups that do not apply and waits for
 * the window to close. The edits are not bound to the datasets, so they show the values as they
 * stood when ChamaTela ran. Nothing is written back to the note or the item.
 */
#include "incoming/U_MsgRegraNaoLocalizada.h"

#include "frame/ConstroiTela.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

TF_MsgRegraNaoLocalizada* F_MsgRegraNaoLocalizada = nullptr;

namespace {

// A column the dataset lacks and a null value both give an empty string, so a missing piece of
// data shows as a blank and does not stop the warning.
std::string CampoLocalizada(TDataSet* ds, const char* nome) {
  TField* f = ds->FindField(nome);
  return f && !f->IsNull() ? Trim(f->AsString()) : std::string();
}

// The code is compared as text: "2" gives "Fabricante", while "02" or an unlisted code gives a
// blank.
std::string Natureza(const std::string& codigo) {
  if (codigo == "1") return "Distribuidor";
  if (codigo == "2") return "Fabricante";
  if (codigo == "3") return "Operador Logístico";
  if (codigo == "4") return "Importador";
  return "";
}

std::string EnquadramentoLocalizada(const std::string& codigo) {
  if (codigo == "1") return "Consumidor";
  if (codigo == "2") return "Simples Nacional";
  return "";
}

}  // namespace

// The item form is kept as a plain pointer and first read in ChamaTela, so it must still exist
// when that is called.
TF_MsgRegraNaoLocalizada::TF_MsgRegraNaoLocalizada(TComponent* owner,
                                                   TF_Nota_Entrada_Detalhe_Item_Novo* item)
    : TForm(owner), item_(item) {
  Caption = "ATENÇÃO";
  lbAviso = Rotulo(
      this, "lbAviso", this,
      "Não foram localizadas todas as Regras de Impostos necessárias para realizar a entrada desse produto.");
  // Makes a label and its read-only edit together; the label's name is the edit's with "lb" in
  // front, as in "lbedtProduto".
  auto campo = [this](const char* nome, TWinControl* pai, const char* titulo) {
    Rotulo(this, std::string("lb") + nome, pai, titulo);
    auto* e = make<TEdit>(this, nome, pai);
    e->ReadOnly = true;
    return e;
  };
  gbItem = Grupo(this, "gbItem", this, " Ítem da Nota Entrada ");
  edtDataEntrada = campo("edtDataEntrada", gbItem, "Data Entrada");
  edtCategoria = campo("edtCategoria", gbItem, "Categoria");
  edtProduto = campo("edtProduto", gbItem, "Produto");
  gbICMS = Grupo(this, "gbICMS", this, " Regra de ICMS não localizada ");
  edtUFOrigem = campo("edtUFOrigem", gbICMS, "UF Origem");
  edtUFDestino = campo("edtUFDestino", gbICMS, "UF Destino");
  edtNatureza = campo("edtNatureza", gbICMS, "Natureza");
  edtEnquadramentoICMS = campo("edtEnquadramentoICMS", gbICMS, "Enquadramento");
  edtNCMICMS = campo("edtNCMICMS", gbICMS, "NCM");
  gbIPI = Grupo(this, "gbIPI", this, " Regra de IPI não localizada ");
  edtFornecedorIPI = campo("edtFornecedorIPI", gbIPI, "Fornecedor");
  edtNCMIPI = campo("edtNCMIPI", gbIPI, "NCM");
  gbPISCOFINS = Grupo(this, "gbPISCOFINS", this, " Regra de PIS/COFINS não localizada ");
  edtFornecedorPIS = campo("edtFornecedorPIS", gbPISCOFINS, "Fornecedor");
  edtNCMPIS = campo("edtNCMPIS", gbPISCOFINS, "NCM");
  edtEnquadramentoPIS = campo("edtEnquadramentoPIS", gbPISCOFINS, "Enquadramento");
  btnOK = make<TButton>(this, "btnOK", this);
  btnOK->Caption = "OK";
  btnOK->OnClick = [this](TObject*) { Close(); };
}

TF_MsgRegraNaoLocalizada::~TF_MsgRegraNaoLocalizada() {
  // Clears the global only when it points to this window, so destroying another instance leaves it
  // alone.
  if (F_MsgRegraNaoLocalizada == this) F_MsgRegraNaoLocalizada = nullptr;
}

void TF_MsgRegraNaoLocalizada::ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS) {
  TDataSet* nota = item_->Nota();
  TDataSet* item = item_->MainTable;
  TField* entrada = nota->FindField("DATA_ENTRADA");
  edtDataEntrada->SetText(
      entrada && !entrada->IsNull() ? FormatDateTime("dd/mm/yyyy", entrada->AsFloat()) : "");
  // The separator is written even when both parts are blank, which then shows as " - ".
  edtCategoria->SetText(CampoLocalizada(nota, "SEQUENCIAL_CATEGORIA_ENTRADA") + " - " +
                        CampoLocalizada(nota, "NOME_CATEGORIA"));
  edtProduto->SetText(CampoLocalizada(item, "CODIGO_MATERIAL") + " - " +
                      CampoLocalizada(item, "NOME_MATERIAL"));
  const std::string ncm = CampoLocalizada(item, "CODIGO_NCM");
  const std::string fornecedor = CampoLocalizada(nota, "CODIGO_FORNECEDOR") + " - " +
                                 CampoLocalizada(nota, "RAZAO_SOCIAL_FORNECEDOR");
  edtUFOrigem->SetText(CampoLocalizada(nota, "UF_CLIENTE_FORNECEDOR"));
  edtUFDestino->SetText(CampoLocalizada(nota, "UF_EMPRESA"));
  edtNatureza->SetText(Natureza(CampoLocalizada(nota, "NATUREZA_ESTABELECIMENTO")));
  edtEnquadramentoICMS->SetText(EnquadramentoLocalizada(CampoLocalizada(nota, "ENQUADRAMENTO")));
  edtNCMICMS->SetText(ncm);
  edtFornecedorIPI->SetText(fornecedor);
  edtNCMIPI->SetText(ncm);
  edtFornecedorPIS->SetText(fornecedor);
  edtNCMPIS->SetText(ncm);
  edtEnquadramentoPIS->SetText(EnquadramentoLocalizada(CampoLocalizada(nota, "ENQUADRAMENTO")));
  // The edits of a hidden group have been filled as well; the flags decide visibility alone.
  gbICMS->SetVisible(FaltaICMS);
  gbIPI->SetVisible(FaltaIPI);
  gbPISCOFINS->SetVisible(FaltaPISCOFINS);
  // The height follows the visible groups: ICMS and PIS/COFINS missing give 160 + 110 + 90 = 360,
  // all three give 430. A row added to a group needs its figure here raised too.
  Height = 160 + (FaltaICMS ? 110 : 0) + (FaltaIPI ? 70 : 0) + (FaltaPISCOFINS ? 90 : 0);
  ShowModal();
}

}  // namespace vorta
