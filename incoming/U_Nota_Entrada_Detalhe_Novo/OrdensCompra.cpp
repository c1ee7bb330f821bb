// The purchase orders the note delivers (the header's "Ordem Compra"
// group): the list of links, adding one through the order dialog, the
// checks before a link is stored, and removing a link.
#include <string>

#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "incoming/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

// The payment term is the condition the order's supplier quoted in its
// purchase process, else the order's own instalments.
constexpr const char* kSqlOrdensEntregues = R"sql(
SELECT /*PRG #1754*/ V.SEQUENCIAL_NOTA_ENTRADA, V.ANO_ORDEM_COMPRA, V.NUMERO_ORDEM_COMPRA,
       V.CODIGO_EMPRESA, V.CODIGO_FORNECEDOR, V.DATA_EMISSAO, O.NUMERO_ORDEM, O.CODIGO_EMPENHO,
       O.VALOR_TOTAL,
       SUBSTR(NVL((SELECT MAX(CP.DESCRICAO)
                     FROM VORTA_MAT.COTACAO_COMPRA CC, VORTA_MAT.COTACAO_COMPRA_FORNECEDOR CF,
                          VORTA_MAT.CONDICAO_PAGAMENTO_COMPRA CP
                    WHERE CC.ANO_PROCESSO = O.ANO_PROCESSO
                      AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO
                      AND CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA
                      AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
                      AND CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA),
                  VORTA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.NUMERO_ORDEM_COMPRA,
                                                                      O.ANO_ORDEM_COMPRA)),
              1, 40) PRAZO_PAGAMENTO
  FROM VORTA_MAT.V_ORDEM_COMPRA_ENTREGUE V, VORTA_MAT.ORDEM_COMPRA O
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND O.ANO_ORDEM_COMPRA = V.ANO_ORDEM_COMPRA
   AND O.NUMERO_ORDEM_COMPRA = V.NUMERO_ORDEM_COMPRA
 ORDER BY V.ANO_ORDEM_COMPRA, V.NUMERO_ORDEM_COMPRA
)sql";

constexpr const char* kSqlInsereOrdemEntregue = R"sql(
INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)
VALUES (:SEQUENCIAL_NOTA_ENTRADA, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA)
)sql";

constexpr const char* kSqlExcluiOrdemEntregue = R"sql(
DELETE FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA
   AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA
   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA
)sql";

constexpr const char* kSqlOrdensDaNota = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

constexpr const char* kSqlItensDaNota = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Any order of the supplier family with the document number, whatever its
// state: the first one is the one linked.
constexpr const char* kSqlOrdemDaFamilia = R"sql(
SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.CODIGO_EMPENHO, O.DATA_EMISSAO,
       SUBSTR(NVL((SELECT MAX(CP.DESCRICAO)
                     FROM VORTA_MAT.COTACAO_COMPRA CC, VORTA_MAT.COTACAO_COMPRA_FORNECEDOR CF,
                          VORTA_MAT.CONDICAO_PAGAMENTO_COMPRA CP
                    WHERE CC.ANO_PROCESSO = O.ANO_PROCESSO
                      AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO
                      AND CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA
                      AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
                      AND CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA),
                  VORTA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.NUMERO_ORDEM_COMPRA,
                                                                      O.ANO_ORDEM_COMPRA)),
              1, 40) PRAZO_PAGAMENTO
  FROM VORTA_MAT.ORDEM_COMPRA O, VORTA_MAT.FORNECEDOR F
 WHERE F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
   AND TRIM(O.NUMERO_ORDEM) = TRIM(:NUMERO_ORDEM)
   AND (F.CGC = :CNPJ
        OR F.CGC_MATRIZ = (SELECT MAX(F2.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CNPJ)
        OR F.CGC = (SELECT MAX(F3.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F3 WHERE F3.CGC = :CNPJ)
        OR F.CGC_MATRIZ = :CNPJ)
 ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA
)sql";

constexpr const char* kSqlValidaEmissao = R"sql(
SELECT NVL(VALIDAR_EMISSAO_ORDEM_COMPRA, 0) FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

constexpr const char* kVariasOrdens =
    "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra para a mesma nota fiscal. Por favor verifique.";

double Conta(const char* sql, const Variant& nota) {
  return ValorOuZero(AbreQuery(sql, {{"SEQUENCIAL_NOTA_ENTRADA", nota}})->Fields(0)->Value());
}

}  // namespace

std::string TF_Nota_Entrada_Detalhe_Novo::CnpjReferencia() {
  TQuery* n = Nota();
  const std::string matriz = Texto(n, "CGC_MATRIZ");
  return matriz.empty() ? Texto(n, "CGC_FORNECEDOR") : matriz;
}

bool TF_Nota_Entrada_Detalhe_Novo::PermiteVariasOrdens() {
  TQuery* p = lista_->Q_NotaEntradaParametro;
  return !(p->Active() && !p->IsEmpty() &&
           ValorOuZero(p->FieldByName("PERMITE_VARIAS_ORDENS_COMPRA")->Value()) == 0 &&
           !p->FieldByName("PERMITE_VARIAS_ORDENS_COMPRA")->IsNull());
}

void TF_Nota_Entrada_Detalhe_Novo::CriaOrdensCompra() {
  Q_Ordem_Compra_Entregue->SQL.SetText(kSqlOrdensEntregues);
  Upd_Ordem_Compra_Entregue->InsertSQL.SetText(kSqlInsereOrdemEntregue);
  Upd_Ordem_Compra_Entregue->DeleteSQL.SetText(kSqlExcluiOrdemEntregue);
  Q_Ordem_Compra_Entregue->AfterOpen = [](TDataSet& d) {
    d.FieldByName("VALOR_TOTAL")->DisplayFormat = "###,###,##0.00";
  };
  Q_Ordem_Compra_Entregue->AfterInsert = [this](TDataSet& d) {
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
        ->SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  };
  Q_Ordem_Compra_Entregue->BeforePost = [this](TDataSet& d) {
    Q_Ordem_Compra_EntregueBeforePost(d);
  };
  view_OC->DataController.SetDataSource(DS_Ordem_Compra_Entregue);
  Coluna(view_OC, "ANO_ORDEM_COMPRA", "Ano");
  Coluna(view_OC, "NUMERO_ORDEM_COMPRA", "Número");
  Coluna(view_OC, "CODIGO_EMPENHO", "Conta Contábil");
  Coluna(view_OC, "PRAZO_PAGAMENTO", "Prazo Pagamento");
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueBeforePost(TDataSet& d) {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const std::string numero = Trim(d.FieldByName("NUMERO_ORDEM")->AsString());
  // 1, 2.
  if (!PermiteVariasOrdens() && Conta(kSqlOrdensDaNota, nota) > 0 && !numero.empty())
    Recusa(kVariasOrdens, mtError);
  if (numero.empty()) Abort();
  // 3.
  auto ordem = AbreQuery(kSqlOrdemDaFamilia,
                         {{"NUMERO_ORDEM", Variant(numero)}, {"CNPJ", Variant(CnpjReferencia())}});
  if (ordem->IsEmpty())
    Recusa("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !", mtError);
  d.FieldByName("NUMERO_ORDEM_COMPRA")
      ->SetValue(ordem->FieldByName("NUMERO_ORDEM_COMPRA")->Value());
  d.FieldByName("ANO_ORDEM_COMPRA")->SetValue(ordem->FieldByName("ANO_ORDEM_COMPRA")->Value());
  d.FieldByName("CODIGO_EMPENHO")->SetValue(ordem->FieldByName("CODIGO_EMPENHO")->Value());
  d.FieldByName("PRAZO_PAGAMENTO")->SetValue(ordem->FieldByName("PRAZO_PAGAMENTO")->Value());
  // 4.
  const bool validaEmissao =
      ValorOuZero(
          AbreQuery(kSqlValidaEmissao, {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                                         n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}})
              ->Fields(0)
              ->Value()) == 1;
  if (validaEmissao && !ordem->FieldByName("DATA_EMISSAO")->IsNull() &&
      ordem->FieldByName("DATA_EMISSAO")->AsDateTime() >
          n->FieldByName("DATA_EMISSAO")->AsDateTime())
    Recusa("A emissão da ordem compra (" + ordem->FieldByName("DATA_EMISSAO")->AsString() +
               ") não pode ser maior que a emissão da nota (" +
               n->FieldByName("DATA_EMISSAO")->AsString() + ") !",
           mtError);
}

void TF_Nota_Entrada_Detalhe_Novo::b_add_ordemClick(TObject*) {
  if (!b_add_ordem->Enabled()) return;
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // 1.
  if (Conta(kSqlItensDaNota, nota) > 0 &&
      MessageDlg("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?",
                 mtConfirmation, mbYesNo) != mrYes)
    Abort();
  // 2.
  EditaNota(n);
  Grava();
  EditaNota(n);
  // 3.
  const Variant gravada = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (!PermiteVariasOrdens() && Conta(kSqlOrdensDaNota, gravada) > 0)
    Recusa(kVariasOrdens, mtError);
  // 4.
  if (!Q_Ordem_Compra_Entregue->Active())
    Reabre(Q_Ordem_Compra_Entregue, {{"SEQUENCIAL_NOTA_ENTRADA", gravada}});
  F_Nota_Entrada_Detalhe_Ordem_Novo->NovoRegistro(Q_Ordem_Compra_Entregue);
  // 5.
  PesoNota();
  EditaNota(n);
  Valor_Total(this);
  Grava();
  EditaNota(n);
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_ordemClick(TObject*) {
  if (!b_exclui_ordem->Enabled() || Vazio(Q_Ordem_Compra_Entregue)) return;
  F_Nota_Entrada_Detalhe_Ordem_Novo->ExcluiRegistro(Q_Ordem_Compra_Entregue);
}

}  // namespace vorta
