// The money figures of an item: the unit price the price table proposes,
// the average weight (or units) that turns units into kilos, and the item
// total with its rounding.
#include <algorithm>
#include <cmath>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTextoNumero.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/core/Format.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

// A SUM without GROUP BY returns one row even when no item matches, with null sums, so
// CalculaMedia reads it without testing for an empty result.
constexpr const char* kSqlExpedidoItem = R"sql(
SELECT /*PRG#270*/ SUM(NVL(QUANTIDADE_PESO, 0)) PESO, SUM(NVL(QUANTIDADE_EXPEDIDO, 0)) UNIDADES
  FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
)sql";

constexpr const char* kSqlPesoLiquido = R"sql(
SELECT /*PRG#270*/ PESO_LIQUIDO FROM VORTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
)sql";

// The average weight of one unit of the product in the company's stock.
constexpr const char* kSqlPesoMedio = R"sql(
SELECT /*PRG#270*/ VORTA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO(:SEQUENCIAL_PRODUTO, :CODIGO_EMPRESA,
                                                       SYSDATE, :CODIGO_ALMOXARIFADO) PESO
  FROM DUAL
)sql";

// Only "P", the value used while editing, counts as kilos. The "KG" the grid lists does not, so
// the item's unit type must be in its edit form before the methods below are used.
bool EmQuilos(TDataSet* item) { return Txt(item, "TIPO_UNIDADE_MEDIDA") == "P"; }

}  // namespace

// Returns the price to propose and leaves the table price in v_preco_tabela and the reason in
// lblPreco. A released price wins over an agreement, an agreement over a promotion, and a
// promotion over the table. With table 10, promotion 9 and agreement 8.5 the result is 8.5; a
// released price of 8 would make it 8.
double TF_DigitacaoPedidoDetalheProduto::BuscaPrecoProduto(const std::string&) {
  TF_DigitacaoPedidoDetalhe* det = Detalhe();
  TQuery* p = Pedido();
  TQuery* it = MainTable;
  lblPreco->Caption = "";
  // The label is read as it was written, in the workstation's separators.
  auto leMedia = [this] { return ValorMostrado(lblValorMedia->Caption, -1); };
  double media = leMedia();
  // The average is taken from the label CalculaMedia writes, and is worked out again only when the
  // label shows nothing above zero.
  if (media <= 0) {
    CalculaMedia();
    media = leMedia();
  }
  // Without a known average one unit counts as one kilo, so that the weight sent to the price
  // query does not become zero.
  if (media <= 0) media = 1;

  double peso = 0, previsto = 0;
  // Only one of the two figures is filled: the negotiated quantity, the larger of the item's total
  // and the order's forecast, or the item's own weight. For the weight, 10 units averaging 2.5
  // give 25, while a kilo item sends its quantity as it is.
  if (Lista()->vExibirQtdeNegociadaMixProduto) {
    previsto = std::max(Num(it, "TOTAL_QUANTIDADE_ITEM"), Num(p, "QUANTIDADE_PREVISTA"));
  } else {
    peso = EmQuilos(it) ? Num(it, "QUANTIDADE") : Num(it, "QUANTIDADE") * media;
  }
  // Must run before the prices are read: its answer is taken from det->Q_PPL_TABELA_PRECO just
  // below.
  det->ConsultaPrecoTabela(p->FieldByName("DATA_EMISSAO")->AsDateTime(),
                           Num(it, "ID_CAMPANHA_FIFO"), Num(it, "SEQUENCIAL_ITEM_PEDIDO"), previsto,
                           peso, Num(p, "ID_SECAO_COMERCIAL"), Num(p, "ID_ESPECIE_COBRANCA"),
                           Num(p, "CODIGO_REPRESENTANTE"), Num(p, "SEQUENCIAL_REGIAO_VENDA"),
                           det->sequencial_linha, Num(p, "SEQUENCIAL_CONDICAO_PAGAMENTO"),
                           Num(p, "CODIGO_CLIENTE"), Num(p, "CODIGO_EMPRESA"), sequencial_produto,
                           vSequencialTabelaPreco);
  TQuery* preco = det->Q_PPL_TABELA_PRECO;
  // No answer row: every price is 0.
  auto le = [preco](const char* coluna) {
    // Rounding comes before the comparisons with zero, so a price such as 0.00004 counts as not
    // given.
    return preco->IsEmpty() ? 0.0 : Arredonda(4, Num(preco, coluna));
  };
  // A minimum price, when there is one, takes the place of the table price, also in the label
  // texts.
  v_preco_tabela = le("PRECO_MINIMO") > 0 ? le("PRECO_MINIMO") : le("PRECO_TABELA");
  const std::string tabela = FormatFloat("###,###,##0.0000", v_preco_tabela);
  double valor = 0;
  bool liberado = false;
  if (le("PRECO_LIBERADO") > 0) {
    valor = le("PRECO_LIBERADO");
    liberado = true;
    lblPreco->Caption = "(*Preço Liberado*) - Valor Tabela: " + tabela;
  } else if (le("PRECO_PROMOCAO") > 0) {
    valor = le("PRECO_PROMOCAO");
    lblPreco->Caption = "(*Preço Promocional*) - Valor Tabela: " + tabela;
  }
  if (valor == 0) {
    lblPreco->Caption = "";
    valor = v_preco_tabela;
  }
  // The agreement replaces a promotion chosen above, label included, but never a released price.
  if (le("PRECO_ACORDO") > 0 && !liberado) {
    valor = le("PRECO_ACORDO");
    lblPreco->Caption = "(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: " + tabela;
  }
  return valor;
}

// Works out the average and leaves it in two places: the members, of which Valor_Total uses xPeso,
// and lblValorMedia, which BuscaPrecoProduto reads back. Kilo items show the units they amount to,
// other items the weight of one unit.
void TF_DigitacaoPedidoDetalheProduto::CalculaMedia() {
  TQuery* it = MainTable;
  xPeso = MediaPeso = MediaQuantidade = 0;
  Owned<TQuery> expedido = AbreQuery(
      kSqlExpedidoItem,
      {{"SEQUENCIAL_ITEM_PEDIDO", it->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant()}});
  const double pesoExpedido = Num(expedido.get(), "PESO");
  const double unidadesExpedidas = Num(expedido.get(), "UNIDADES");
  xPeso = MediaPeso = pesoExpedido;
  const bool quilos = EmQuilos(it);
  const bool unidadeKg = Txt(it, "CODIGO_UNIDADE_MEDIDA") == "KG";

  // Once shipped, real figures replace the expected ones: 250 kilos in 100 units give 2.5 each.
  // Both must be nonzero, which also keeps the division valid. Outside the division branch xPeso
  // holds the whole shipped weight, which Valor_Total does not use for those items.
  if (Num(it, "EXPEDIDO_ITEM") == 1 && pesoExpedido != 0 && unidadesExpedidas != 0) {
    if (quilos) {
      lblMedia->Caption = "Unidade Média :";
      MediaQuantidade = unidadesExpedidas;
      lblValorMedia->Caption = FormatFloat(",0", MediaQuantidade);
    } else {
      lblMedia->Caption = "Peso Médio :";
      if (!unidadeKg) {
        lblValorMedia->Caption = "0,000";
      } else {
        xPeso = pesoExpedido / unidadesExpedidas;
        lblValorMedia->Caption = FormatFloat(",0.000", xPeso);
      }
    }
    return;
  }

  // The expected weight of one unit: the product's, or the stock's average
  // when the company works with reserved stock.
  TQuery* parametros = Lista()->Q_Parametros;
  const bool reservado = parametros->Active() && !parametros->IsEmpty() &&
                         Num(parametros, "UTILIZA_ESTOQUE_RESERVADO") == 1;
  const Variant liquido =
      Valor(kSqlPesoLiquido, {{"SEQUENCIAL_PRODUTO", Variant(sequencial_produto)}});
  Variant peso = liquido;
  if (reservado)
    peso = Valor(kSqlPesoMedio,
                 {{"SEQUENCIAL_PRODUTO", Variant(sequencial_produto)},
                  {"CODIGO_EMPRESA", Pedido()->FieldByName("CODIGO_EMPRESA")->AsVariant()},
                  {"CODIGO_ALMOXARIFADO", Variant(Codigo_Almoxarifado)}});
  xPeso = MediaPeso = ValorOuZero(peso);
  // When the stock gives no average, xPeso falls back on the product's net weight; left at zero it
  // would bring the total of an item priced by the kilo to zero.
  if (reservado && (peso.IsNull() || ValorOuZero(peso) == 0)) {
    xPeso = ValorOuZero(liquido);
    MediaPeso = xPeso * Num(it, "QUANTIDADE");
  }

  const double quantidade = Num(it, "QUANTIDADE");
  if (quilos) {
    lblMedia->Caption = "Unidade Média :";
    // Rounded to the nearest whole unit, but at least 1 for a positive quantity. At 2.5 kilos a
    // unit, 103 kilos give 41.2 and so 41 units, and 1 kilo gives 0.4 and so 1. Without a weight
    // the result is 0 and nothing is divided.
    MediaQuantidade =
        xPeso <= 0 || quantidade <= 0 ? 0 : std::max(1.0, std::floor(quantidade / xPeso + 0.5));
    lblValorMedia->Caption = FormatFloat(",0", MediaQuantidade);
  } else {
    lblMedia->Caption = "Peso Médio :";
    lblValorMedia->Caption = unidadeKg ? FormatFloat(",0.000", xPeso) : "0,000";
  }
}

// CalculaMedia has to run first, because it sets the xPeso used below. Ten units at 8.00 a kilo,
// averaging 2.5 kilos, make a base of 200, and a 5 percent discount leaves 190. Items ordered in
// kilos, or whose unit is not "KG", use quantity times price alone.
void TF_DigitacaoPedidoDetalheProduto::Valor_Total() {
  CalculaMedia();
  TQuery* it = MainTable;
  const double unitario = Num(it, "VALOR_UNITARIO");
  const double quantidade = Num(it, "QUANTIDADE");
  double base = unitario * quantidade;
  if (!EmQuilos(it) && Txt(it, "CODIGO_UNIDADE_MEDIDA") == "KG")
    base = unitario * quantidade * xPeso;
  const double total = base - Num(it, "DESCONTO") / 100 * base;
  // Unlike CalculaValorFaturamento, this puts the item in edit state when it is not, so calling it
  // can leave the item with a pending change.
  if (!EmEdicao(it)) it->Edit();
  // Orders priced in the first foreign currency keep every decimal.
  const bool estrangeira =
      ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860 &&
      ValorOuZero(ValorConfiguracao("MOEDA_ESTRANGEIRA1")) == CodigoIndiceTabela;
  // Outside the foreign currency case, 12.3456 is stored as 12.35.
  it->FieldByName("VALOR_TOTAL")->SetAsFloat(estrangeira ? total : Arredonda(2, total));
}

}  // namespace vorta
