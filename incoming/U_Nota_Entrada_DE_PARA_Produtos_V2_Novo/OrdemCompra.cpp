// The purchase orders linked to the note: those the NF-e's items name and
// those the clerk adds, kept as "year/number" so that the links written by
// the save find their orders.
#include <algorithm>
#include <vector>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

constexpr const char* kSqlOrdemCompra = R"sql(
SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA
  FROM VORTA_MAT.ORDEM_COMPRA
 WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
   AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
)sql";

// The linked orders reach the statements through the scratch list (key 98).
constexpr const char* kSqlOrdemDireta = R"sql(
SELECT NVL(O.DIRETA, 0)
  FROM VORTA_MAT.ORDEM_COMPRA O, VORTA.CLAUSULA_IN C
 WHERE C.CHAVE = 98
   AND C.CARACTER = O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA
 ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA
)sql";

// What the orders' purchase requests charge for the material, by account and
// cost object.
constexpr const char* kSqlRateioSolicitacoes = R"sql(
SELECT S.CODIGO_EMPENHO, E.DESCRICAO DESCRICAO_EMPENHO, S.CODIGO_OBJETO_CUSTO,
       OC.DESCRICAO DESCRICAO_OBJETO_CUSTO, SUM(I.VALOR_TOTAL) VALOR
  FROM VORTA_MAT.ITEM_COMPRA I, VORTA.CLAUSULA_IN C, VORTA_MAT.SOLICITACAO_COMPRA S,
       VORTA_GER.EMPENHO E, VORTA_GER.OBJETO_CUSTO OC
 WHERE C.CHAVE = 98
   AND C.CARACTER = I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA
   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND S.ID_ITEM_COMPRA (+) = I.ID_ITEM_COMPRA
   AND E.CODIGO_EMPENHO (+) = S.CODIGO_EMPENHO
   AND OC.CODIGO_OBJETO_CUSTO (+) = S.CODIGO_OBJETO_CUSTO
 GROUP BY S.CODIGO_EMPENHO, E.DESCRICAO, S.CODIGO_OBJETO_CUSTO, OC.DESCRICAO
 ORDER BY S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO
)sql";

// A direct order splits its items over accounts and cost objects itself.
constexpr const char* kSqlRateioCustoDireto = R"sql(
SELECT IC.CODIGO_EMPENHO, E.DESCRICAO DESCRICAO_EMPENHO, IC.CODIGO_OBJETO_CUSTO,
       OC.DESCRICAO DESCRICAO_OBJETO_CUSTO, SUM(IC.VALOR) VALOR
  FROM VORTA_MAT.ITEM_COMPRA_CUSTO IC, VORTA.CLAUSULA_IN C, VORTA_GER.EMPENHO E,
       VORTA_GER.OBJETO_CUSTO OC
 WHERE C.CHAVE = 98
   AND C.CARACTER = IC.ANO_ORDEM_COMPRA || '/' || IC.NUMERO_ORDEM_COMPRA
   AND IC.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND E.CODIGO_EMPENHO (+) = IC.CODIGO_EMPENHO
   AND OC.CODIGO_OBJETO_CUSTO (+) = IC.CODIGO_OBJETO_CUSTO
 GROUP BY IC.CODIGO_EMPENHO, E.DESCRICAO, IC.CODIGO_OBJETO_CUSTO, OC.DESCRICAO
 ORDER BY IC.CODIGO_EMPENHO, IC.CODIGO_OBJETO_CUSTO
)sql";

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ListaOrdensNaClausula() {
  LimpaClausulaIn(98);
  for (const std::string& linha : Memo_OrdemCompra->Lines.Items())
    if (!Trim(linha).empty()) InsereClausulaIn(98, Variant(Trim(linha)));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::verificaOrdemCompraDireta() {
  ListaOrdensNaClausula();
  auto q = AbreQuery(kSqlOrdemDireta, {});
  ordemCompraDireta = !q->IsEmpty() && q->Fields(0)->AsInteger() == 1 ? 1 : 0;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::geraDistribuicaoCustoOrdemCompra() {
  TMemTable* d = RxMDistribuicaoCusto;
  if (!d->IsEmpty()) return;
  bool temOrdens = false;
  for (const std::string& linha : Memo_OrdemCompra->Lines.Items())
    temOrdens = temOrdens || !Trim(linha).empty();
  if (!temOrdens) return;
  verificaOrdemCompraDireta();
  TMemTable* r = RxMemoryData;
  for (r->First(); !r->Eof(); r->Next()) {
    if (r->FieldByName("AplicacaoDireta")->AsInteger() != 1) continue;
    const std::string material = r->FieldByName("ProdutoPara")->AsString();
    auto grupos = AbreQuery(ordemCompraDireta == 1 ? kSqlRateioCustoDireto : kSqlRateioSolicitacoes,
                            {{"CODIGO_MATERIAL", Variant(StrToFloatDef(material, 0))}});
    double total = 0;
    for (grupos->First(); !grupos->Eof(); grupos->Next())
      total += ValorOuZero(grupos->FieldByName("VALOR")->Value());
    if (total == 0) continue;
    // Each part of the line's value is split by the group's share, in
    // cents with halves to the even cent, as the items are.
    auto parte = [&](double rateio, const char* campo) {
      return Arredonda(2, rateio * ValorOuZero(r->FieldByName(campo)->Value()));
    };
    for (grupos->First(); !grupos->Eof(); grupos->Next()) {
      const double rateio = ValorOuZero(grupos->FieldByName("VALOR")->Value()) / total;
      const double objeto = ValorOuZero(grupos->FieldByName("CODIGO_OBJETO_CUSTO")->Value());
      d->Append();
      d->FieldByName("id_item")->SetValue(r->FieldByName("id_item")->Value());
      d->FieldByName("ProdutoPara")->SetAsString(material);
      d->FieldByName("CodigoAlmoxarifado")
          ->SetValue(Variant(ValorOuZero(r->FieldByName("CodigoAlmoxarifado")->Value())));
      d->FieldByName("CodigoContaContabil")
          ->SetValue(grupos->FieldByName("CODIGO_EMPENHO")->Value());
      d->FieldByName("ContaContabil")
          ->SetAsString(grupos->FieldByName("DESCRICAO_EMPENHO")->AsString());
      if (objeto > 0) {
        d->FieldByName("CodigoObjetoCusto")->SetAsString(FloatToStr(objeto));
        d->FieldByName("ObjetoCusto")
            ->SetAsString(grupos->FieldByName("DESCRICAO_OBJETO_CUSTO")->AsString());
      }
      d->FieldByName("Valor")->SetValue(
          Variant(parte(rateio, "ProdutoValor") - parte(rateio, "DescontoItem") +
                  parte(rateio, "DespesasAcessorias") + parte(rateio, "ValorFrete")));
      d->Post();
    }
  }
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaNumeroOrdem(
    const std::string& AnoNumero) {
  // The year is the first four characters and the number runs from the
  // sixth on, whatever stands between them.
  const std::string texto = Trim(AnoNumero);
  const double ano = StrToFloatDef(Copy(texto, 1, 4), 0);
  const double numero = StrToFloatDef(Trim(Copy(texto, 6, texto.size())), 0);
  auto q = AbreQuery(kSqlOrdemCompra, {{"ANO_ORDEM_COMPRA", Variant(ano)},
                                       {"NUMERO_ORDEM_COMPRA", Variant(numero)}});
  if (q->IsEmpty()) return {};
  return q->FieldByName("ANO_ORDEM_COMPRA")->AsString() + "/" +
         q->FieldByName("NUMERO_ORDEM_COMPRA")->AsString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::carregaOrdensCompraXML() {
  if (RxMemoryOrdemCompra->IsEmpty()) return;
  std::vector<std::string> ordens;
  auto acrescenta = [&](const std::string& ordem) {
    if (!ordem.empty() && std::find(ordens.begin(), ordens.end(), ordem) == ordens.end())
      ordens.push_back(ordem);
  };
  const std::vector<std::string> memo = Memo_OrdemCompra->Lines.Items();
  for (const std::string& linha : memo) acrescenta(Trim(linha));
  // An order the document names that the plant does not have is dropped.
  for (RxMemoryOrdemCompra->First(); !RxMemoryOrdemCompra->Eof(); RxMemoryOrdemCompra->Next())
    acrescenta(
        retornaNumeroOrdem(RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->AsString()));
  Memo_OrdemCompra->Lines.Assign(ordens);
}

}  // namespace vorta
