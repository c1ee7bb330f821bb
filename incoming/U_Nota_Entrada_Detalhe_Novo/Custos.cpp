// The note's financial distribution ("Fin&anceiro"): the lines of
// NOTA_ENTRADA_CUSTO over empenhos, cost objects and accounts, their checks,
// the totals that gate the payable titles, the apportionment tables; and the
// check that an item's own distribution matches the item.
#include <string>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

constexpr const char* kSqlRateioItem = R"sql(
SELECT /*PRG #1754*/ NVL(SUM(O.VALOR), 0) VALOR, NVL(SUM(NVL(O.QUANTIDADE_OS_MANUTENCAO, 0)), 0) QUANTIDADE
  FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND O.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND O.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
)sql";

// Amounts are compared as the clerk reads them: to the cent.
std::string Dinheiro(double valor) { return FormatFloat("##,###,###,##0.00", valor); }

double Valor(TDataSet* d, const char* campo) { return ValorOuZero(d->FieldByName(campo)->Value()); }

}  // namespace

bool TF_Nota_Entrada_Detalhe_Novo::Verifica_RateioItem() {
  TDataSet* item = Q_Item_Entrada;
  TQuery* n = Nota();
  if (Valor(item, "VALOR_MERCADORIA") == 0) return true;

  double base = Valor(item, "VALOR_TOTAL");
  if (Valor(n, "DESCONTOS") > 0 && Valor(n, "TOTAL_PRODUTOS") + Valor(n, "VALOR_SERVICO") > 0)
    base -= Valor(item, "DESCONTO_NOTA");
  double esperado = base + Valor(item, "DESPESAS_ACESSORIAS") + Valor(item, "VALOR_FRETE");
  if (Valor(item, "VALOR_ICMS_ST") <= 0) esperado += Valor(item, "VALOR_ICMS_ST_RETIDO");

  auto rateio =
      AbreQuery(kSqlRateioItem,
                {{"SEQUENCIAL_NOTA_ENTRADA", item->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
                 {"CODIGO_MATERIAL", item->FieldByName("CODIGO_MATERIAL")->Value()},
                 {"CODIGO_ALMOXARIFADO", item->FieldByName("CODIGO_ALMOXARIFADO")->Value()}});
  const double soma = ValorOuZero(rateio->FieldByName("VALOR")->Value());
  const double quantidade = ValorOuZero(rateio->FieldByName("QUANTIDADE")->Value());
  if (Dinheiro(soma) != Dinheiro(esperado)) {
    // A distribution still being typed must not block the item.
    MessageDlg("O total do rateio custo ( " + Dinheiro(soma) + " ) não confere com o \r\n" +
                   "valor da nota ( " + Dinheiro(esperado) + " ) !",
               mtWarning, {mbOK});
    return true;
  }
  if (Valor(item, "QUANTIDADE_CONVERSAO") != quantidade &&
      Valor(n, "EXIGE_OS_MNT_APLICACAO_DIRETA") == 1 && Texto(n, "SITUACAO") != "F") {
    MessageDlg("A quantidade ( " + FloatToStr(quantidade) +
                   " ) da ordem de serviço na distribuição não confere com a \r\nquantidade do "
                   "item ( " +
                   FloatToStr(Valor(item, "QUANTIDADE_CONVERSAO")) + " ) ! Por Favor verifique!",
               mtError, {mbOK});
    return false;
  }
  return true;
}

}  // namespace vorta
