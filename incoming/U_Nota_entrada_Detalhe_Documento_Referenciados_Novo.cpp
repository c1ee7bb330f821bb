#include "incoming/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo*
    F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = nullptr;

namespace {

constexpr const char* kSqlParceiro = R"sql(
SELECT RAZAO_SOCIAL FROM VORTA_FIN.CLIENTE WHERE CGC = :CGC
UNION ALL
SELECT RAZAO_SOCIAL FROM VORTA_MAT.FORNECEDOR WHERE CGC = :CGC
)sql";

// After an outgoing-note save, the row that only carried a romaneio goes:
// its notes were related one by one.
constexpr const char* kSqlRemoveSoRomaneio = R"sql(
DELETE FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NVL(NOTA_SAIDA_RELACIONADA, 0) = 0
)sql";

}  // namespace

TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes Documentos Relacionados";
  detalhe_ = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo*>(owner);
  if (!detalhe_) detalhe_ = F_Nota_Entrada_Detalhe_Novo;
  TDataSource* ds = detalhe_ ? detalhe_->DS_DocumentosRelacionados : nullptr;
  pc_Notas = make<TPageControl>(this, "pc_Notas", this);
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* rotulo,
                          const char* coluna) {
    Rotulo(this, std::string("lb") + nome, pai, rotulo);
    return CampoDB(this, nome, pai, ds, coluna);
  };
  ts_nota_entrada = Pagina(this, "ts_nota_entrada", pc_Notas, "Nota Entrada");
  edtFornecedorNE =
      campo("edtFornecedorNE", ts_nota_entrada, "Fornecedor/Cliente", "CODIGO_FORNECEDOR");
  edtFornecedorNE->OnExit = [this](TObject* s) { edtFornecedorNEExit(s); };
  txtFornecedorNE = TextoDB(this, "txtFornecedorNE", ts_nota_entrada, ds, "CLIENTE_FORNECEDOR");
  edtNumeroNE = campo("edtNumeroNE", ts_nota_entrada, "Nº Nota", "NUMERO_DOCUMENTO");
  campo("edtEspecieNE", ts_nota_entrada, "Espécie", "ESPECIE");
  campo("edtSerieNE", ts_nota_entrada, "Série", "SERIE");
  edtValorRateio = campo("edtValorRateio", ts_nota_entrada, "Valor Rateio", "VALOR_RATEIO");
  ts_nota_saida = Pagina(this, "ts_nota_saida", pc_Notas, "Nota Saída");
  edtRomaneio = campo("edtRomaneio", ts_nota_saida, "Romaneio", "SEQUENCIAL_ROMANEIO");
  edtNumeroNS = campo("edtNumeroNS", ts_nota_saida, "Nº Nota", "NUMERO_DOCUMENTO");
  TabNFP = Pagina(this, "TabNFP", pc_Notas, "Recebimento de Gado");
  edtNotaProdutor = campo("edtNotaProdutor", TabNFP, "Nota", "ID_NOTA_FISCAL_PRODUTOR");
  TabNP = Pagina(this, "TabNP", pc_Notas, "Nota Fiscal Produtor");
  edtModeloNP =
      campo("edtModeloNP", TabNP, "Modelo Documento Fiscal", "NP_MODELO_DOCUMENTO_FISCAL");
  edtEspecieNP = campo("edtEspecieNP", TabNP, "Espécie", "ESPECIE");
  edtChaveNP = campo("edtChaveNP", TabNP, "Chave de Acesso", "CHAVE_ACESSO");
  edtNumeroNP = campo("edtNumeroNP", TabNP, " Número", "NUMERO_DOCUMENTO");
  edtSerieNP = campo("edtSerieNP", TabNP, "Série / Sub-Série", "SERIE");
  edtPecuarista = campo("edtPecuarista", TabNP, "Pecuarista", "CODIGO_ENTIDADE");
  edtPropriedade = campo("edtPropriedade", TabNP, "Propriedade Rural", "NP_ID_PROPRIEDADE_RURAL");
  edtEmissaoNP = campo("edtEmissaoNP", TabNP, "Data Emissão", "DATA_EMISSAO");
  TabCTe = Pagina(this, "TabCTe", pc_Notas, "CT-e");
  edtCTe = campo("edtCTe", TabCTe, "CT-e", "ID_CTE");
}

TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::
    ~TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo() {
  if (F_Nota_entrada_Detalhe_Documento_Referenciados_Novo == this)
    F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = nullptr;
}

std::string TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::AbaMostrada() const {
  TTabSheet* aba = pc_Notas->ActivePage();
  if (aba == ts_nota_saida) return "NS";
  if (aba == TabNFP) return "RG";
  if (aba == TabNP) return "NP";
  if (aba == TabCTe) return "CT";
  return "NE";
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TQuery* linha = detalhe_->q_DocumentosRelacionados;
  TQuery* n = detalhe_->Nota();
  for (TTabSheet* t : {ts_nota_entrada, ts_nota_saida, TabNFP, TabNP, TabCTe})
    t->TabVisible = false;
  nota_entrada_relacionada = Variant();
  nota_saida_relacionada = Variant();
  const bool nova = linha->State() == dsInsert;
  if (nova) {
    for (const char* c : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO",
                          "CODIGO_FORNECEDOR", "SERIE", "CHAVE_ACESSO"})
      linha->FieldByName(c)->Clear();
    if (n->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->AsString() != "NP")
      linha->FieldByName("ESPECIE")->Clear();
  } else {
    // A related incoming note can only change its apportioned value; an
    // outgoing one is only viewed.
    const bool entrada = ValorOuZero(linha->FieldByName("NOTA_ENTRADA_RELACIONADA")->Value()) > 0;
    const bool saida = ValorOuZero(linha->FieldByName("NOTA_SAIDA_RELACIONADA")->Value()) > 0;
    edtFornecedorNE->SetEnabled(!entrada);
    edtNumeroNE->SetEnabled(!entrada);
    B_Novo->SetEnabled(!entrada && !saida);
    B_Grava->SetEnabled(!saida);
    edtRomaneio->SetEnabled(!saida);
    edtNumeroNS->SetEnabled(!saida);
  }
  const std::string tipo = n->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->AsString();
  TTabSheet* aba = tipo == "NS"   ? ts_nota_saida
                   : tipo == "RG" ? TabNFP
                   : tipo == "NP" ? TabNP
                   : tipo == "CT" ? TabCTe
                                  : ts_nota_entrada;
  aba->TabVisible = true;
  pc_Notas->SetActivePage(aba);
  edtValorRateio->SetVisible(ValorOuZero(n->FieldByName("RATEIO_MANUAL")->Value()) == 1);
  if (tipo == "NP" && nova) {
    linha->FieldByName("DATA_EMISSAO")
        ->SetValue(Variant(TDateTime(static_cast<int>(DataHoraServidor()))));
    linha->FieldByName("ESPECIE")->SetAsString("NFP");
    linha->FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->SetValue(4);
    edtChaveNP->SetEnabled(false);
  }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtFornecedorNEExit(TObject*) {
  TQuery* linha = detalhe_->q_DocumentosRelacionados;
  if (linha->State() == dsBrowse) return;
  const std::string cgc = Trim(edtFornecedorNE->Text());
  linha->FieldByName("CLIENTE_FORNECEDOR")->SetAsString("");
  if (cgc.empty()) return;
  auto q = AbreQuery(kSqlParceiro, {{"CGC", Variant(cgc)}});
  if (!q->IsEmpty()) linha->FieldByName("CLIENTE_FORNECEDOR")->SetValue(q->Fields(0)->Value());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_GravaClick(TObject* Sender) {
  TF_DetailGrid5::B_GravaClick(Sender);
  TQuery* n = detalhe_->Nota();
  if (n->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->AsString() == "NS")
    ExecutaSQL(kSqlRemoveSoRomaneio,
               {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
}

}  // namespace vorta
