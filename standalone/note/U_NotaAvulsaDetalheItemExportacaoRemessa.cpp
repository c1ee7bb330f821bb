#include "standalone/note/U_NotaAvulsaDetalheItemExportacaoRemessa.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe/Comum.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item.h"

namespace vorta {

namespace {

// The remittance notes of lot formation, authorised and not referenced by
// any export yet, with what is left of each lot (the CFOP list is the
// program's).
const char* const kSqlPesquisaRemessas = R"sql(
SELECT /*PRG# 4488*/ NS.SEQUENCIAL_NOTA_SAIDA "Chave", N.DATA_EMISSAO "Data Emissão",
       N.ESPECIE "Espécie", N.SERIE "Série", N.NUMERO_DOCUMENTO "Documento",
       N.NOME_DEST "Cliente",
       SUM(VORTA_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE(NS.SEQUENCIAL_NOTA_SAIDA,
                                                              I.CODIGO_MATERIAL, 0)) "Qtde Lote",
       I.UNIDADE_MEDIDA "Unidade Medida"
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL N, VORTA_NFE.ITEM_NOTA I
 WHERE N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
   AND I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
   AND TRUNC(I.CFOP) IN (@CFOPS@)
   AND N.SITUACAO = 'A'
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_NOTA_EXPORTACAO X
                    WHERE X.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)
   AND VORTA_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE(NS.SEQUENCIAL_NOTA_SAIDA,
                                                          I.CODIGO_MATERIAL, 0) > 0
 GROUP BY NS.SEQUENCIAL_NOTA_SAIDA, N.DATA_EMISSAO, N.ESPECIE, N.SERIE, N.NUMERO_DOCUMENTO,
          N.NOME_DEST, I.UNIDADE_MEDIDA
 ORDER BY N.DATA_EMISSAO DESC
)sql";

const char* const kSqlRemessa = R"sql(
SELECT /*PRG# 4488*/ N.NUMERO_DOCUMENTO, N.DATA_EMISSAO, N.SERIE, N.NOME_DEST,
       VORTA_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE(NS.SEQUENCIAL_NOTA_SAIDA,
                                                          I.CODIGO_MATERIAL, 0) SALDO
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL N, VORTA_NFE.ITEM_NOTA I
 WHERE N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
   AND I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
   AND TRUNC(I.CFOP) IN (@CFOPS@)
   AND N.SITUACAO = 'A'
   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND VORTA_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE(NS.SEQUENCIAL_NOTA_SAIDA,
                                                          I.CODIGO_MATERIAL, 0) > 0
)sql";

}  // namespace

TF_NotaAvulsaDetalheItemExportacaoRemessa::TF_NotaAvulsaDetalheItemExportacaoRemessa(
    TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes Serviços Exportação";
  item_ = dynamic_cast<TF_Nota_Avulsa_Detalhe_Item*>(owner);
  TDataSource* ds = item_ ? item_->DS_ItemExportacaoSaida : nullptr;
  Panel1 = Painel(this, "Panel1", this, alClient);
  Rotulo(this, "lbNumeroRe", Panel1, "Número R.E.");
  DBEditNumeroRe = CampoDB(this, "DBEditNumeroRe", Panel1, ds, "NUMERO_RE");
  Rotulo(this, "lbChave", Panel1, "Chave Nota de Saída");
  DBEditChave = CampoDB(this, "DBEditChave", Panel1, ds, "SEQUENCIAL_NOTA_SAIDA");
  b_nota = Botao(this, "b_nota", Panel1, "");
  b_nota->OnClick = [this](TObject* s) { b_notaClick(s); };
  DBEditChave->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == VK_F3) b_nota->Click();
  };
  DBEditChave->OnExit = [this](TObject* s) { DBEditChaveExit(s); };
  Rotulo(this, "lbQuantidade", Panel1, "Quantidade Exportada");
  DBEditQuantidade = CampoDB(this, "DBEditQuantidade", Panel1, ds, "QUANTIDADE_EXPORTADA");
  Rotulo(this, "lbNota", Panel1, "Nota de Saída");
  DBTextNota = TextoDB(this, "DBTextNota", Panel1, ds, "NOTA_SAIDA");
  Rotulo(this, "lbSerie", Panel1, "Série");
  DBTextSerie = TextoDB(this, "DBTextSerie", Panel1, ds, "SERIE");
  Rotulo(this, "lbData", Panel1, "Data Emissão");
  DBTextData = TextoDB(this, "DBTextData", Panel1, ds, "DATA_EMISSAO");
  Rotulo(this, "lbCliente", Panel1, "Cliente");
  DBTextCliente = TextoDB(this, "DBTextCliente", Panel1, ds, "CLIENTE");
  FirstTabField = DBEditNumeroRe;
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  vOldSequencialNotaSaida =
      detalhe_avulsa::Numero(item_->Q_ItemExportacaoSaida, "SEQUENCIAL_NOTA_SAIDA");
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::b_notaClick(TObject*) {
  if (DBEditChave->CanFocus()) DBEditChave->SetFocus();
  const Variant nota =
      F_PesquisaGlobal5->Open(StringReplace(kSqlPesquisaRemessas, "@CFOPS@",
                                            item_->CfopsRemessaFormacaoLote(), true, false),
                              1, "", pgSingle, 3, 1);
  if (nota.IsNull()) return;
  TQuery* q = item_->Q_ItemExportacaoSaida;
  if (q->State() == dsBrowse) q->Edit();
  q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(nota);
  DBEditChaveExit(DBEditChave);
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::DBEditChaveExit(TObject*) {
  TQuery* q = item_->Q_ItemExportacaoSaida;
  if (q->State() == dsBrowse) return;
  if (detalhe_avulsa::Vazio(q, "SEQUENCIAL_NOTA_SAIDA")) {
    for (const char* c : {"NOTA_SAIDA", "DATA_EMISSAO", "SERIE", "CLIENTE"})
      q->FieldByName(c)->SetValue(Variant());
    return;
  }
  if (detalhe_avulsa::Numero(q, "SEQUENCIAL_NOTA_SAIDA") == vOldSequencialNotaSaida) return;
  auto n = AbreQuery(
      StringReplace(kSqlRemessa, "@CFOPS@", item_->CfopsRemessaFormacaoLote(), true, false),
      {{"SEQUENCIAL_NOTA_SAIDA", q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  if (n->IsEmpty())
    Recusa(
        "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! "
        "Por favor verifique!");
  q->FieldByName("NOTA_SAIDA")->SetValue(n->FieldByName("NUMERO_DOCUMENTO")->Value());
  q->FieldByName("DATA_EMISSAO")->SetValue(n->FieldByName("DATA_EMISSAO")->Value());
  q->FieldByName("SERIE")->SetValue(n->FieldByName("SERIE")->Value());
  q->FieldByName("CLIENTE")->SetValue(n->FieldByName("NOME_DEST")->Value());
  q->FieldByName("QUANTIDADE_LOTE")->SetValue(n->FieldByName("SALDO")->Value());
}

}  // namespace vorta
