#include "database/packages/IncomingItemPackages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "database/packages/FramePackages.h"
#include "database/packages/PackageHelpers.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"

namespace vorta {

namespace {

double Numero(const Args& args, size_t i) {
  return args[i].Value.IsNull() ? 0 : args[i].Value.AsFloat();
}

Variant BaseDifAliquota(Connection&, Args& args) {
  CheckArity(args, 7, 7, "CALCULA_BASE_DIF_ALIQUOTA");
  const std::string forma = args[0].Value.IsNull() ? "" : args[0].Value.AsString();
  const double mercadoria = Numero(args, 1);
  const double origem = Numero(args, 3);
  const double interna = Numero(args, 4);
  if (Numero(args, 5) == 1) return Numero(args, 6);
  if (forma == "D" && interna < 100) {
    const double semOrigem = mercadoria - mercadoria * origem / 100;
    return RoundHalfEven(semOrigem / (1 - interna / 100), 2);
  }
  return mercadoria;
}

Variant ValorDifAliquota(Connection&, Args& args) {
  CheckArity(args, 6, 6, "CALCULA_VALOR_DIF_ALIQUOTA");
  const std::string forma = args[0].Value.IsNull() ? "" : args[0].Value.AsString();
  const double mercadoria = Numero(args, 1);
  const double base = Numero(args, 2);
  const double diferencial = Numero(args, 3);
  const double interna = Numero(args, 4);
  const double origem = Numero(args, 5);
  if (forma == "D") return RoundHalfEven(base * interna / 100 - mercadoria * origem / 100, 2);
  return RoundHalfEven(base * diferencial / 100, 2);
}

// The item's distribution follows its new shares: the row with the highest
// key takes the change of the item's value.
constexpr const char* kSqlUltimaDistribuicao = R"sql(
SELECT MAX(O.ID_OBJETO_CUSTO_ITEM_ENTRADA)
  FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, VORTA_MAT.ITEM_ENTRADA I
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
   AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND O.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO
   AND I.SEQUENCIAL_ITEM_ENTRADA = :ITEM
)sql";

constexpr const char* kSqlMudaDistribuicao = R"sql(
UPDATE VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET VALOR = VALOR + :DIFERENCA
 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID
)sql";

// The item's value its distribution must hold: net of its share of the note
// discount, with its expenses, freight and ICMS-ST.
constexpr const char* kSqlValorDistribuivel = R"sql(
SELECT NVL(I.VALOR_TOTAL, 0) - NVL(I.DESCONTO_NOTA, 0) + NVL(I.DESPESAS_ACESSORIAS, 0) +
       NVL(I.VALOR_FRETE, 0) + NVL(I.VALOR_ICMS_ST, 0) VALOR,
       (SELECT NVL(SUM(O.VALOR), 0)
          FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
         WHERE O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
           AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL
           AND O.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO) DISTRIBUIDO
  FROM VORTA_MAT.ITEM_ENTRADA I
 WHERE I.SEQUENCIAL_ITEM_ENTRADA = :ITEM
)sql";

// Two overloads: the item alone (its rows brought to its value), or the item
// with its note discount and expenses shares before and after a change.
void AtualizarDistribuicaoFinanc(Connection& c, Args& args) {
  if (args.size() == 1) {
    const Records item = Rows(c, kSqlValorDistribuivel, {{"ITEM", args[0].Value}});
    if (item.empty()) return;
    const double diferenca =
        RoundHalfEven(item.front()["VALOR"].AsFloat() - item.front()["DISTRIBUIDO"].AsFloat(), 2);
    const Variant id = One(c, kSqlUltimaDistribuicao, {{"ITEM", args[0].Value}});
    if (diferenca != 0 && !id.IsNull())
      Exec(c, kSqlMudaDistribuicao, {{"DIFERENCA", Variant(diferenca)}, {"ID", id}});
    return;
  }
  CheckArity(args, 5, 5, "ATUALIZAR_DISTRIBUICAO_FINANC");
  const double diferenca =
      (Numero(args, 4) - Numero(args, 2)) - (Numero(args, 3) - Numero(args, 1));
  if (diferenca == 0) return;
  const Variant id = One(c, kSqlUltimaDistribuicao, {{"ITEM", args[0].Value}});
  if (!id.IsNull()) Exec(c, kSqlMudaDistribuicao, {{"DIFERENCA", Variant(diferenca)}, {"ID", id}});
}

// The item's own amounts: what it brings into stock once the taxes the note
// credits are taken out.
constexpr const char* kSqlCustoItem = R"sql(
SELECT VALOR_MERCADORIA, VALOR_IPI, IPI, ICMS, REDUCAO_ICMS, VALOR_PIS_NFE, VALOR_COFINS_NFE,
       DESPESAS_ACESSORIAS, VALOR_FRETE, VALOR_ICMS_ST, VALOR_ICMS_ST_RETIDO,
       VALOR_DIFERENCIAL_ALIQUOTA, CREDITA_IPI, CREDITA_ICMS, CREDITA_PIS, CREDITA_COFINS,
       CREDITA_ICMS_ST
  FROM VORTA_MAT.ITEM_ENTRADA
 WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM AND SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND CODIGO_MATERIAL = :MATERIAL
)sql";

// The item's cost as the item form reckons it: its goods and IPI, less the
// IPI, ICMS, PIS and COFINS it credits and its share of the note discount
// (its goods' part of the products), plus its expenses share, freight, the
// ICMS-ST it bears and its DIFAL. The ICMS credit is taken on the goods net
// of that discount share.
Variant CalculaValorUnitario(Connection& c, Args& args) {
  CheckArity(args, 5, 5, "CALCULA_VALOR_UNITARIO");
  const Records item =
      Rows(c, kSqlCustoItem,
           {{"ITEM", args[4].Value}, {"NOTA", args[0].Value}, {"MATERIAL", args[1].Value}});
  if (item.empty()) return Variant(0);
  const auto& r = item.front();
  auto v = [&r](const char* coluna) {
    const Variant& valor = r[coluna];
    return valor.IsNull() ? 0.0 : valor.AsFloat();
  };
  auto r2 = [](double x) { return RoundHalfAwayFromZero(x, 2); };
  const double mercadoria = v("VALOR_MERCADORIA");
  const double produtos = Numero(args, 3);
  const double desconto =
      produtos != 0 ? r2(Numero(args, 2) * (mercadoria * 100 / produtos) / 100) : 0;
  const double ipi = v("CREDITA_IPI") == 1 ? r2(v("IPI") * mercadoria / 100) : 0;
  double icms = 0;
  if (v("CREDITA_ICMS") == 1) {
    const double liquido = r2(mercadoria) - desconto;
    const double base = r2(liquido - r2(v("REDUCAO_ICMS")) * liquido / 100);
    icms = base != 0 ? r2(r2(v("ICMS")) * base / 100) : r2(liquido * r2(v("ICMS")) / 100);
  }
  const double pis = v("CREDITA_PIS") == 1 ? r2(v("VALOR_PIS_NFE")) : 0;
  const double cofins = v("CREDITA_COFINS") == 1 ? r2(v("VALOR_COFINS_NFE")) : 0;
  double st = 0;
  if (v("CREDITA_ICMS_ST") == 1) {
    st = r2(v("VALOR_ICMS_ST"));
    if (v("VALOR_ICMS_ST_RETIDO") > 0 && v("VALOR_ICMS_ST") == 0)
      st = r2(v("VALOR_ICMS_ST_RETIDO"));
  }
  return Variant(r2(r2(mercadoria) + r2(v("VALOR_IPI")) - ipi - icms - pis - cofins - desconto +
                    r2(v("DESPESAS_ACESSORIAS")) + r2(v("VALOR_FRETE")) + st +
                    r2(v("VALOR_DIFERENCIAL_ALIQUOTA"))));
}

// The note's items by nature of operation and rate, one group per tax; the
// ICMS of an untaxed situation goes to "Isentas" (type 2) or "Outras".
constexpr const char* kSqlGruposICMS = R"sql(
SELECT I.CODIGO_NATUREZA_OPERACAO CFOP, NVL(ST.CODIGO_TIPO_TRIBUTACAO, 3) TIPO, NVL(I.ICMS, 0) ALIQUOTA,
       NVL(SUM(I.BASE_CALCULO_ICMS), 0) BASE, NVL(SUM(I.VALOR_ICMS_NFE), 0) VALOR,
       NVL(SUM(I.VALOR_TOTAL), 0) TOTAL
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_FIS.SITUACAO_TRIBUTARIA ST
 WHERE ST.CODIGO_SITUACAO_TRIBUTARIA(+) = I.CODIGO_SITUACAO_TRIBUTARIA
   AND I.SEQUENCIAL_NOTA_ENTRADA = :NOTA
 GROUP BY I.CODIGO_NATUREZA_OPERACAO, NVL(ST.CODIGO_TIPO_TRIBUTACAO, 3), NVL(I.ICMS, 0)
)sql";

constexpr const char* kSqlGruposOutros = R"sql(
SELECT I.CODIGO_NATUREZA_OPERACAO CFOP,
       NVL(I.IPI, 0) ALIQUOTA_IPI, NVL(SUM(I.VALOR_MERCADORIA), 0) BASE_IPI, NVL(SUM(I.VALOR_IPI), 0) VALOR_IPI,
       NVL(I.ALIQUOTA_PERCENTUAL_PIS, 0) ALIQUOTA_PIS, NVL(SUM(I.BASE_CALCULO_PIS), 0) BASE_PIS, NVL(SUM(I.VALOR_PIS_NFE), 0) VALOR_PIS,
       NVL(I.ALIQUOTA_PERCENTUAL_COFINS, 0) ALIQUOTA_COFINS, NVL(SUM(I.BASE_CALCULO_COFINS), 0) BASE_COFINS, NVL(SUM(I.VALOR_COFINS_NFE), 0) VALOR_COFINS,
       NVL(I.ALIQUOTA_ISS, 0) ALIQUOTA_ISS, NVL(SUM(I.BASE_CALCULO_ISS), 0) BASE_ISS, NVL(SUM(I.VALOR_ISS), 0) VALOR_ISS
  FROM VORTA_MAT.ITEM_ENTRADA I
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA
 GROUP BY I.CODIGO_NATUREZA_OPERACAO, NVL(I.IPI, 0), NVL(I.ALIQUOTA_PERCENTUAL_PIS, 0),
          NVL(I.ALIQUOTA_PERCENTUAL_COFINS, 0), NVL(I.ALIQUOTA_ISS, 0)
)sql";

constexpr const char* kSqlInsereTributacao = R"sql(
INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA
  (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,
   CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, IMPOSTO_CALCULADO, ORIGEM, DESTACADO)
VALUES (:CHAVE, :NOTA, :IMPOSTO, :TRIBUTACAO, :CFOP, :BASE, :ALIQUOTA, :VALOR, :VALOR, 'A', 1)
)sql";

void InsereLinha(Connection& c, const Variant& nota, int imposto, int tributacao,
                 const Variant& cfop, double base, double aliquota, double valor) {
  Exec(c, kSqlInsereTributacao,
       {{"CHAVE", Variant(Sequence(c, "VORTA_MAT.SQ_TRIBUTACAO_ENTRADA"))},
        {"NOTA", nota},
        {"IMPOSTO", Variant(imposto)},
        {"TRIBUTACAO", Variant(tributacao)},
        {"CFOP", cfop},
        {"BASE", Variant(base)},
        {"ALIQUOTA", Variant(aliquota)},
        {"VALOR", Variant(valor)}});
}

void GeraTributacaoItem(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "GERA_TRIBUTACAO_ITEM");
  const Variant nota = args[0].Value;
  for (const Record r : Rows(c, kSqlGruposICMS, {{"NOTA", nota}})) {
    const int tipo = static_cast<int>(r["TIPO"].AsFloat());
    if (tipo == 1)
      InsereLinha(c, nota, 1, 1, r["CFOP"], r["BASE"].AsFloat(), r["ALIQUOTA"].AsFloat(),
                  r["VALOR"].AsFloat());
    else
      InsereLinha(c, nota, 1, tipo == 2 ? 2 : 3, r["CFOP"], r["TOTAL"].AsFloat(), 0, 0);
  }
  struct Imposto {
    int codigo;
    const char *aliquota, *base, *valor;
  };
  static const Imposto outros[] = {{2, "ALIQUOTA_IPI", "BASE_IPI", "VALOR_IPI"},
                                   {3, "ALIQUOTA_PIS", "BASE_PIS", "VALOR_PIS"},
                                   {4, "ALIQUOTA_COFINS", "BASE_COFINS", "VALOR_COFINS"},
                                   {11, "ALIQUOTA_ISS", "BASE_ISS", "VALOR_ISS"}};
  for (const Record r : Rows(c, kSqlGruposOutros, {{"NOTA", nota}}))
    for (const Imposto& i : outros)
      if (r[i.valor].AsFloat() > 0)
        InsereLinha(c, nota, i.codigo, 1, r["CFOP"], r[i.base].AsFloat(), r[i.aliquota].AsFloat(),
                    r[i.valor].AsFloat());
}

// ---- items ------------------------------------------------------------------------

// The average cost of a material: the unit values of its latest hundred
// entries on the company's notes up to the date, weighted by quantity. The
// cost follows what the material costs now, and a note's items cost the same
// to show however many years of entries the plant keeps. An entry without a
// unit value tells nothing of the cost: counted by its quantity alone it
// would dilute the others' average towards zero.
constexpr const char* kSqlCustoMedio = R"sql(
SELECT SUM(X.VALOR_UNITARIO * X.QUANTIDADE_UND) / SUM(X.QUANTIDADE_UND)
  FROM (SELECT I.VALOR_UNITARIO, I.QUANTIDADE_UND
          FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N
         WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
           AND I.CODIGO_MATERIAL = :MATERIAL AND N.CODIGO_EMPRESA = :EMPRESA
           AND N.DATA_ENTRADA <= :DATA AND NVL(I.QUANTIDADE_UND, 0) > 0
           AND I.VALOR_UNITARIO IS NOT NULL
         ORDER BY I.SEQUENCIAL_NOTA_ENTRADA DESC, I.SEQUENCIAL_ITEM_ENTRADA DESC) X
 WHERE ROWNUM <= 100
)sql";

Variant CustoMedio(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "CUSTO_MEDIO");
  const Variant custo =
      One(c, kSqlCustoMedio,
          {{"MATERIAL", args[0].Value}, {"DATA", args[1].Value}, {"EMPRESA", args[2].Value}});
  return custo.IsNull() ? Variant(0) : custo;
}

// The quantity in the material's stock unit: the same quantity when the unit
// is the material's own (or unknown), its conversion otherwise (none here).
Variant QuantidadeConvertida(Connection&, Args& args) {
  CheckArity(args, 3, 3, "QUANTIDADE_CONVERTIDA");
  return args[1].Value.IsNull() ? Variant(0) : args[1].Value;
}

// ---- lots and purchase units of an item ------------------------------------------------

// A product quantity in its material's stock unit: a product counted in boxes
// of QUANTIDADE_CAIXA units multiplies by it ("E" divides).
constexpr const char* kSqlConversaoProduto = R"sql(
SELECT NVL(P.QUANTIDADE_CAIXA, 1) QUANTIDADE_CAIXA, P.METODO_CONVERSAO
  FROM VORTA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = :PRODUTO
)sql";

Variant QuantidadeConvertidaProduto(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "QUANTIDADE_CONVERTIDA");
  const double quantidade = Numero(args, 1);
  for (const Record r : Rows(c, kSqlConversaoProduto, {{"PRODUTO", args[0].Value}})) {
    const double fator = r["QUANTIDADE_CAIXA"].AsFloat();
    if (fator == 0) return quantidade;
    const bool divide = !r["METODO_CONVERSAO"].IsNull() && r["METODO_CONVERSAO"].AsString() == "E";
    return RoundHalfEven(divide ? quantidade / fator : quantidade * fator, 6);
  }
  return quantidade;
}

// An item without lots starts with one lot of its whole stock quantity in
// the material's unit product (box of one in the material's own unit).
constexpr const char* kSqlLoteInicial = R"sql(
SELECT P.SEQUENCIAL_PRODUTO, I.QUANTIDADE_UND
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.MATERIAL M, VORTA_VEN.PRODUTO P
 WHERE I.SEQUENCIAL_ITEM_ENTRADA = :ITEM
   AND M.CODIGO_MATERIAL = :MATERIAL
   AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
   AND P.UNIDADE = M.CODIGO_UNIDADE_MEDIDA
   AND NVL(P.QUANTIDADE_CAIXA, 1) = 1
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.LOTE_VALIDADE L WHERE L.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA)
 ORDER BY P.SEQUENCIAL_PRODUTO
)sql";

constexpr const char* kSqlInsereLoteInicial = R"sql(
INSERT INTO VORTA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE)
VALUES (:ID, :ITEM, :PRODUTO, :QUANTIDADE)
)sql";

void GeraLoteValidade(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "GERA_LOTE_VALIDADE");
  for (const Record r :
       Rows(c, kSqlLoteInicial, {{"ITEM", args[0].Value}, {"MATERIAL", args[1].Value}})) {
    Exec(c, kSqlInsereLoteInicial,
         {{"ID", Variant(Sequence(c, "VORTA_MAT.SQ_LOTE_VALIDADE"))},
          {"ITEM", args[0].Value},
          {"PRODUTO", r["SEQUENCIAL_PRODUTO"]},
          {"QUANTIDADE", r["QUANTIDADE_UND"]}});
    return;
  }
}

// The purchase unit proposed for a material: the unit it was last bought in
// from the note's supplier, else its own unit.
constexpr const char* kSqlUnidadeCompra = R"sql(
SELECT NVL((SELECT MAX(I.CODIGO_UNIDADE_MEDIDA)
              FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.NOTA_ENTRADA A
             WHERE A.SEQUENCIAL_NOTA_ENTRADA = :NOTA
               AND N.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR
               AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
               AND I.CODIGO_MATERIAL = M.CODIGO_MATERIAL
               AND I.SEQUENCIAL_NOTA_ENTRADA <> A.SEQUENCIAL_NOTA_ENTRADA),
           M.CODIGO_UNIDADE_MEDIDA) UNIDADE
  FROM VORTA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :MATERIAL
)sql";

// How many stock units one purchase unit of the material holds: its
// conversion's factor, 1 for its own unit or a unit it does not convert.
constexpr const char* kSqlFatorConversao = R"sql(
SELECT NVL(MAX(C.FATOR_CONVERSAO), 1) FATOR FROM VORTA_MAT.CONVERSAO_UNIDADE C
 WHERE C.CODIGO_MATERIAL = :MATERIAL AND C.UNIDADE_MEDIDA_CONVERSAO = :UNIDADE
)sql";

Variant FatorConversaoCompra(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "F_FATOR_CONVERSAO_COMPRA");
  return One(c, kSqlFatorConversao, {{"MATERIAL", args[0].Value}, {"UNIDADE", args[1].Value}});
}

Variant UnidadeCompra(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "F_UNIDADE_COMPRA");
  return One(c, kSqlUnidadeCompra, {{"NOTA", args[0].Value}, {"MATERIAL", args[1].Value}});
}

// ---- cost distribution of an item ---------------------------------------------------

// The item's value to spread over the note, material and warehouse: what the
// item's save holds its distribution to, net of its share of the note
// discount, with its expenses, freight and the retained ICMS-ST of an item
// that carries no ICMS-ST of its own.
constexpr const char* kSqlValorItemRateio = R"sql(
SELECT NVL(SUM(NVL(I.VALOR_TOTAL, 0) - NVL(I.DESCONTO_NOTA, 0) + NVL(I.DESPESAS_ACESSORIAS, 0) +
               NVL(I.VALOR_FRETE, 0) +
               CASE WHEN NVL(I.VALOR_ICMS_ST, 0) <= 0 THEN NVL(I.VALOR_ICMS_ST_RETIDO, 0) ELSE 0 END), 0)
  FROM VORTA_MAT.ITEM_ENTRADA I
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND I.CODIGO_MATERIAL = :MATERIAL
   AND I.CODIGO_ALMOXARIFADO = :ALMOXARIFADO
)sql";

constexpr const char* kSqlLinhasTabela = R"sql(
SELECT T.CODIGO_EMPENHO, T.CODIGO_OBJETO_CUSTO, NVL(T.PERCENTUAL, 0) PERCENTUAL
  FROM VORTA_GER.TABELA_RATEIO_ITEM T WHERE T.ID_TABELA_RATEIO = :TABELA
 ORDER BY T.ID_TABELA_RATEIO_ITEM
)sql";

constexpr const char* kSqlApagaDistribuicaoItem = R"sql(
DELETE FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_MATERIAL = :MATERIAL
   AND CODIGO_ALMOXARIFADO = :ALMOXARIFADO
)sql";

constexpr const char* kSqlInsereDistribuicaoTabela = R"sql(
INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,
  SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO,
  CODIGO_OBJETO_CUSTO, VALOR)
VALUES (:ID, :NOTA, :MATERIAL, :ALMOXARIFADO, :EMPENHO, :OBJETO, :VALOR)
)sql";

// The item's rows become the table's: each line its percentage of the
// item's value in cents, the last line what the others leave.
// An argument by its name in named notation, else by its position.
const Variant& Argumento(const Args& args, const char* nome, size_t posicao) {
  for (const PackageArg& a : args) {
    std::string nomeArg = a.Name;
    for (char& ch : nomeArg) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (nomeArg == nome) return a.Value;
  }
  return args[posicao].Value;
}

void IncluirDistribuicaoEntrada(Connection& c, Args& args) {
  CheckArity(args, 4, 4, "INCLUIR_DISTRIBUICAO_ENTRADA");
  const BindValues item = {{"NOTA", Argumento(args, "P_SEQUENCIAL_NOTA_ENTRADA", 3)},
                           {"MATERIAL", Argumento(args, "P_CODIGO_MATERIAL", 2)},
                           {"ALMOXARIFADO", Argumento(args, "P_CODIGO_ALMOXARIFADO", 1)}};
  const long long total = std::llround(One(c, kSqlValorItemRateio, item).AsFloat() * 100);
  const Records linhas =
      Rows(c, kSqlLinhasTabela, {{"TABELA", Argumento(args, "P_ID_TABELA_RATEIO", 0)}});
  if (linhas.size() == 0) return;
  Exec(c, kSqlApagaDistribuicaoItem, item);
  long long distribuido = 0;
  size_t n = 0;
  for (const Record r : linhas) {
    ++n;
    const long long centavos = n == linhas.size()
                                   ? total - distribuido
                                   : std::llround(total * r["PERCENTUAL"].AsFloat() / 100);
    distribuido += centavos;
    BindValues valores = item;
    valores["ID"] = Variant(Sequence(c, "VORTA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA"));
    valores["EMPENHO"] = r["CODIGO_EMPENHO"];
    valores["OBJETO"] = r["CODIGO_OBJETO_CUSTO"];
    valores["VALOR"] = Variant(static_cast<double>(centavos) / 100);
    Exec(c, kSqlInsereDistribuicaoTabela, valores);
  }
}

// ---- assets of an item ---------------------------------------------------------------

constexpr const char* kSqlItemBem = R"sql(
SELECT I.CODIGO_BEM_INICIAL, I.DESCRICAO_BEM, I.VALOR_UNITARIO_ITEM, N.CODIGO_EMPRESA,
       I.COMPLEMENTO_BEM, I.ID_CATEGORIA_BEM, I.ID_MARCA_BEM, I.ID_MODELO_BEM,
       I.CODIGO_OBJETO_CUSTO_BEM, I.ID_LOCAL_BEM, I.RESPONSAVEL_BEM, I.OBSERVACAO_LOCAL_BEM
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
   AND I.SEQUENCIAL_ITEM_ENTRADA = :ITEM
)sql";

constexpr const char* kSqlSeriesItem = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM
)sql";

constexpr const char* kSqlInsereSerie = R"sql(
INSERT INTO VORTA_MAT.ITEM_ENTRADA_BEM (ID_ITEM_ENTRADA_BEM, SEQUENCIAL_ITEM_ENTRADA)
VALUES (:ID, :ITEM)
)sql";

// Assets of other items holding codes of the range.
constexpr const char* kSqlCodigosOcupados = R"sql(
SELECT COUNT(*) FROM VORTA_FIS.BEM B
 WHERE B.CODIGO_EMPRESA = :EMPRESA AND B.CODIGO_BEM >= :DE AND B.CODIGO_BEM < :ATE
   AND NVL(B.SEQUENCIAL_ITEM_ENTRADA, -1) <> :ITEM
)sql";

constexpr const char* kSqlBemDoItem = R"sql(
SELECT COUNT(*) FROM VORTA_FIS.BEM B
 WHERE B.CODIGO_EMPRESA = :EMPRESA AND B.CODIGO_BEM = :CODIGO AND B.SEQUENCIAL_ITEM_ENTRADA = :ITEM
)sql";

constexpr const char* kSqlInsereBem = R"sql(
INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO, SEQUENCIAL_ITEM_ENTRADA,
  VALOR_AQUISICAO, COMPLEMENTO, ID_CATEGORIA, ID_MARCA_BEM, ID_MODELO_BEM, CODIGO_OBJETO_CUSTO,
  ID_LOCAL, RESPONSAVEL, OBSERVACAO_LOCAL)
VALUES (:ID, :CODIGO, :EMPRESA, :DESCRICAO, :ITEM, :VALOR, :COMPLEMENTO, :CATEGORIA, :MARCA,
  :MODELO, :OBJETO, :LOCAL, :RESPONSAVEL, :OBSERVACAO)
)sql";

// Each serial row of the item without an asset takes the next asset of the
// item without a serial row, in code order.
constexpr const char* kSqlSeriesSemBem = R"sql(
SELECT S.ID_ITEM_ENTRADA_BEM FROM VORTA_MAT.ITEM_ENTRADA_BEM S
 WHERE S.SEQUENCIAL_ITEM_ENTRADA = :ITEM AND S.ID_BEM IS NULL
 ORDER BY S.ID_ITEM_ENTRADA_BEM
)sql";

constexpr const char* kSqlBensSemSerie = R"sql(
SELECT B.ID_BEM FROM VORTA_FIS.BEM B
 WHERE B.SEQUENCIAL_ITEM_ENTRADA = :ITEM
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_ENTRADA_BEM S WHERE S.ID_BEM = B.ID_BEM)
 ORDER BY B.CODIGO_BEM
)sql";

constexpr const char* kSqlLigaSerieBem = R"sql(
UPDATE VORTA_MAT.ITEM_ENTRADA_BEM SET ID_BEM = :BEM WHERE ID_ITEM_ENTRADA_BEM = :SERIE
)sql";

constexpr const char* kSqlApagaBensForaDaFaixa = R"sql(
DELETE FROM VORTA_FIS.BEM
 WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM AND (CODIGO_BEM < :DE OR CODIGO_BEM >= :ATE)
)sql";

void LigaSeriesBens(Connection& c, const Variant& item) {
  const Records series = Rows(c, kSqlSeriesSemBem, {{"ITEM", item}});
  const Records bens = Rows(c, kSqlBensSemSerie, {{"ITEM", item}});
  size_t k = 0;
  for (const Record b : bens) {
    if (k >= series.size()) break;
    Exec(c, kSqlLigaSerieBem,
         {{"BEM", b["ID_BEM"]}, {"SERIE", series[k++]["ID_ITEM_ENTRADA_BEM"]}});
  }
}

void InsereBens(Connection& c, const Variant& item, const Record& dados, double de, long long n,
                const Variant& descricao, const Variant& valor) {
  const Variant empresa = dados["CODIGO_EMPRESA"];
  for (long long k = 0; k < n; ++k) {
    const Variant codigo(de + static_cast<double>(k));
    if (One(c, kSqlBemDoItem, {{"EMPRESA", empresa}, {"CODIGO", codigo}, {"ITEM", item}})
            .AsFloat() > 0)
      continue;
    Exec(c, kSqlInsereBem,
         {{"ID", Variant(Sequence(c, "VORTA_FIS.SQ_BEM"))},
          {"CODIGO", codigo},
          {"EMPRESA", empresa},
          {"DESCRICAO", descricao},
          {"ITEM", item},
          {"VALOR", valor},
          {"COMPLEMENTO", dados["COMPLEMENTO_BEM"]},
          {"CATEGORIA", dados["ID_CATEGORIA_BEM"]},
          {"MARCA", dados["ID_MARCA_BEM"]},
          {"MODELO", dados["ID_MODELO_BEM"]},
          {"OBJETO", dados["CODIGO_OBJETO_CUSTO_BEM"]},
          {"LOCAL", dados["ID_LOCAL_BEM"]},
          {"RESPONSAVEL", dados["RESPONSAVEL_BEM"]},
          {"OBSERVACAO", dados["OBSERVACAO_LOCAL_BEM"]}});
  }
  LigaSeriesBens(c, item);
}

// The item's serial rows, one per unit; its assets from its initial code on
// when every code of the range is free in the company.
void GeraItemEntradaBem(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "GERA_ITEM_ENTRADA_BEM");
  const Variant item = args[0].Value;
  const long long n = static_cast<long long>(Numero(args, 1));
  const long long series =
      static_cast<long long>(One(c, kSqlSeriesItem, {{"ITEM", item}}).AsFloat());
  for (long long k = series; k < n; ++k)
    Exec(c, kSqlInsereSerie,
         {{"ID", Variant(Sequence(c, "VORTA_MAT.SQ_ITEM_ENTRADA_BEM"))}, {"ITEM", item}});
  for (const Record r : Rows(c, kSqlItemBem, {{"ITEM", item}})) {
    if (r["CODIGO_BEM_INICIAL"].IsNull()) return;
    const double de = r["CODIGO_BEM_INICIAL"].AsFloat();
    const BindValues faixa = {{"EMPRESA", r["CODIGO_EMPRESA"]},
                              {"DE", Variant(de)},
                              {"ATE", Variant(de + static_cast<double>(n))},
                              {"ITEM", item}};
    if (One(c, kSqlCodigosOcupados, faixa).AsFloat() > 0) return;
    InsereBens(c, item, r, de, n, r["DESCRICAO_BEM"], r["VALOR_UNITARIO_ITEM"]);
  }
}

// The item's assets outside the range of its quantity from its initial code.
void ExcluirBem(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "EXCLUIR_BEM");
  const Variant item = args[0].Value;
  const double n = One(c, kSqlSeriesItem, {{"ITEM", item}}).AsFloat();
  for (const Record r : Rows(c, kSqlItemBem, {{"ITEM", item}})) {
    if (r["CODIGO_BEM_INICIAL"].IsNull()) return;
    const double de = r["CODIGO_BEM_INICIAL"].AsFloat();
    Exec(c, kSqlApagaBensForaDaFaixa,
         {{"ITEM", item}, {"DE", Variant(de)}, {"ATE", Variant(de + n)}});
  }
}

// The item's assets from the given code on: (note, quantity, item,
// description, ..., value at 9, ..., initial code at 19, ...).
void IncluirBem(Connection& c, Args& args) {
  CheckArity(args, 27, 27, "INCLUIR_BEM");
  const Variant item = args[2].Value;
  for (const Record r : Rows(c, kSqlItemBem, {{"ITEM", item}})) {
    const double de = Numero(args, 18);
    Exec(c, kSqlApagaBensForaDaFaixa,
         {{"ITEM", item}, {"DE", Variant(de)}, {"ATE", Variant(de + Numero(args, 1))}});
    InsereBens(c, item, r, de, static_cast<long long>(Numero(args, 1)), args[3].Value,
               args[8].Value);
  }
}

// ---- CIAP instalments of an item -------------------------------------------------------

constexpr const char* kSqlInsereParcelaCiap = R"sql(
INSERT INTO VORTA_MAT.ITEM_ENTRADA_BEM_CIAP (ID_ITEM_ENTRADA_BEM_CIAP, SEQUENCIAL_ITEM_ENTRADA,
  NUMERO_PARCELA, VALOR)
VALUES (:ID, :ITEM, :NUMERO, :VALOR)
)sql";

constexpr const char* kSqlApagaParcelasCiap = R"sql(
DELETE FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM
)sql";

// The item's instalments, numbered from 1, each the instalment value at 4
// decimals and the last the rest of the credit.
void GerarParcelaItemEntrada(Connection& c, Args& args) {
  CheckArity(args, 4, 4, "GERAR_PARCELA_ITEM_ENTRADA");
  const long long n = static_cast<long long>(Numero(args, 1));
  const long long credito = std::llround(Numero(args, 2) * 10000);
  const long long parcela = std::llround(Numero(args, 3) * 10000);
  Exec(c, kSqlApagaParcelasCiap, {{"ITEM", args[0].Value}});
  long long soma = 0;
  for (long long k = 1; k <= n; ++k) {
    const long long valor = k == n ? credito - soma : parcela;
    soma += valor;
    Exec(c, kSqlInsereParcelaCiap,
         {{"ID", Variant(Sequence(c, "VORTA_MAT.SQ_ITEM_ENTRADA_BEM_CIAP"))},
          {"ITEM", args[0].Value},
          {"NUMERO", Variant(static_cast<double>(k))},
          {"VALOR", Variant(static_cast<double>(valor) / 10000)}});
  }
}

// ---- payables -----------------------------------------------------------------------

// The note's titles are numbered after the note: its number, then "/" and
// the title's order among the note's titles.
constexpr const char* kSqlNumeroNota = R"sql(
SELECT N.NOTA_ENTRADA,
       (SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) TITULOS
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

void ComplementoTitulo(Connection& c, Args& args) {
  CheckArity(args, 4, 4, "COMPLEMENTO_TITULO");
  const Records nota = Rows(c, kSqlNumeroNota, {{"NOTA", args[0].Value}});
  if (nota.empty()) AppError("Nota de entrada não encontrada.");
  const double titulos = nota.front()["TITULOS"].AsFloat();
  args[3].Value = Variant(nota.front()["NOTA_ENTRADA"].AsString() + "/" +
                          std::to_string(static_cast<long long>(titulos) + 1));
}

// A title's cost follows the note's distribution, in proportion.
constexpr const char* kSqlCustoNota = R"sql(
SELECT C.CODIGO_OBJETO_CUSTO, C.CODIGO_EMPENHO, C.VALOR / N.VALOR_TOTAL PARTE
  FROM VORTA_MAT.NOTA_ENTRADA_CUSTO C, VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA
   AND NVL(N.VALOR_TOTAL, 0) <> 0
   AND C.SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

constexpr const char* kSqlValorTitulo = R"sql(
SELECT VALOR FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO
)sql";

constexpr const char* kSqlInsereCusto = R"sql(
INSERT INTO VORTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR)
VALUES (:ID, :TITULO, :OBJETO, :EMPENHO, :VALOR)
)sql";

constexpr const char* kSqlApagaCusto = R"sql(
DELETE FROM VORTA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO
)sql";

// (note, title[, due date]): the due date some callers pass does not change
// how the note's costs split over the title. The title's rows are made again
// from the note: a regeneration after the title's value changed replaces
// them.
void GeraCustoTituloPagar(Connection& c, Args& args) {
  CheckArity(args, 2, 3, "GERA_CUSTO_TITULO_PAGAR");
  const Variant titulo = args[1].Value;
  Exec(c, kSqlApagaCusto, {{"TITULO", titulo}});
  const double valor = One(c, kSqlValorTitulo, {{"TITULO", titulo}}).IsNull()
                           ? 0
                           : One(c, kSqlValorTitulo, {{"TITULO", titulo}}).AsFloat();
  for (const Record r : Rows(c, kSqlCustoNota, {{"NOTA", args[0].Value}}))
    Exec(c, kSqlInsereCusto,
         {{"ID", Variant(Sequence(c, "VORTA_FIN.SQ_CUSTO_TITULO_PAGAR"))},
          {"TITULO", titulo},
          {"OBJETO", r["CODIGO_OBJETO_CUSTO"]},
          {"EMPENHO", r["CODIGO_EMPENHO"]},
          {"VALOR", Variant(RoundHalfEven(valor * r["PARTE"].AsFloat(), 2))}});
}

constexpr const char* kSqlCompensado = R"sql(
SELECT NVL(SUM(VALOR_COMPENSADO), 0) FROM VORTA_FIN.ADIANTAMENTO_FORNECEDOR WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO
)sql";

Variant ValorCompensacaoAdiantamento(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VALORCOMPENSACAOADIANTAMENTO");
  return One(c, kSqlCompensado, {{"TITULO", args[0].Value}});
}

constexpr const char* kSqlRessarcido = R"sql(
SELECT NVL(VALOR_RESSARCIDO, 0) FROM VORTA_FIN.ADIANTAMENTO_FORNECEDOR WHERE ID_ADIANTAMENTO_FORNECEDOR = :ID
)sql";

Variant ValorRessarcimento(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VALOR_RESSARCIMENTO");
  const Variant v = One(c, kSqlRessarcido, {{"ID", args[0].Value}});
  return v.IsNull() ? Variant(0) : v;
}

constexpr const char* kSqlAbertoReceber = R"sql(
SELECT CASE WHEN DATA_BAIXA IS NULL THEN NVL(VALOR, 0) - NVL(VALOR_RECEBIDO, 0) ELSE 0 END FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

// (title[, date]): the date values a title kept in an index; the stand-in's
// titles are in the currency, so their open value is the same on any date:
// the value less what was received, nothing once written off.
Variant ValorAbertoReceber(Connection& c, Args& args) {
  CheckArity(args, 1, 2, "VALOR_ABERTO");
  const Variant v = One(c, kSqlAbertoReceber, {{"TITULO", args[0].Value}});
  return v.IsNull() ? Variant(0) : v;
}

// ---- closing ----------------------------------------------------------------------

// The note's open findings are found again; resolved ones stay. A note whose
// items do not add up to its products and services cannot close, nor one
// whose payables do not add up to what it pays the supplier: its total less
// what it retains at source.
constexpr const char* kSqlApagaDivergencias = R"sql(
DELETE FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(SITUACAO, ' ') <> 'R'
)sql";

constexpr const char* kSqlTotaisNota = R"sql(
SELECT NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) PRODUTOS,
       (SELECT NVL(SUM(I.VALOR_TOTAL), 0) FROM VORTA_MAT.ITEM_ENTRADA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) ITENS,
       (SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_ITENS
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

constexpr const char* kSqlInsereDivergencia = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA
  (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, TIPO, TIPO_DIVERGENCIA, SITUACAO,
   DESCRICAO, VALOR_A, VALOR_B)
VALUES (:ID, :NOTA, :TIPO, 'NF', 'A', :DESCRICAO, :VALOR_A, :VALOR_B)
)sql";

// The note's payables to the supplier (the retained taxes' own titles left
// out): its own titles, and the part of the titles shared with other notes
// that counts for it.
constexpr const char* kSqlTitulosNota = R"sql(
SELECT (SELECT NVL(SUM(T.VALOR), 0) FROM VORTA_FIN.TITULO_PAGAR T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
           AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL
           AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V
                            WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                              AND V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))
     + (SELECT NVL(SUM(V.VALOR_PAGO), 0) FROM VORTA_MAT.VENCIMENTOS_NOTA V, VORTA_FIN.TITULO_PAGAR T
         WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
           AND T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR
           AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL) TITULOS,
       (SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
           AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL)
     + (SELECT COUNT(*) FROM VORTA_MAT.VENCIMENTOS_NOTA V
         WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_TITULOS,
       NVL(N.VALOR_TOTAL, 0)
     - (SELECT NVL(SUM(TE.IMPOSTO_CREDITADO), 0)
          FROM VORTA_MAT.TRIBUTACAO_ENTRADA TE, VORTA_FIS.TIPO_IMPOSTO TI
         WHERE TE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
           AND TI.CODIGO_TIPO_IMPOSTO = TE.CODIGO_TIPO_IMPOSTO
           AND TI.RETENCAO_FONTE = 1
           AND ((TI.GERA_TITULO_PAGAR = 1 AND TI.CONSIDERA_VALOR_FINANCEIRO = 1)
                OR TI.GERA_TITULO_PAGAR = 0)) A_PAGAR
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

void Divergencia(Connection& c, const Variant& nota, const char* tipo, const char* descricao,
                 double a, double b) {
  Exec(c, kSqlInsereDivergencia,
       {{"ID", Variant(Sequence(c, "VORTA_MAT.SQ_NOTA_ENTRADA_DIVERGENCIA"))},
        {"NOTA", nota},
        {"TIPO", Variant(tipo)},
        {"DESCRICAO", Variant(descricao)},
        {"VALOR_A", Variant(a)},
        {"VALOR_B", Variant(b)}});
}

// The items of a note whose category posts to accounting that the online
// accounting cannot post: each goes to its material group's stock-expense
// account of the note's company, and a group without one has nowhere to go.
constexpr const char* kSqlItensSemConta = R"sql(
SELECT N.CODIGO_EMPRESA, N.DATA_ENTRADA, N.SEQUENCIAL_NOTA_ENTRADA, N.ESPECIE, N.NOTA_ENTRADA,
       N.SERIE, I.CODIGO_MATERIAL, M.NOME
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.CATEGORIA_NOTA_ENTRADA C, VORTA_MAT.ITEM_ENTRADA I,
       VORTA_MAT.MATERIAL M
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND C.CONTABILIZAR = 1
   AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.GRUPO_CONTA_CONTABIL G
                    WHERE G.CODIGO_EMPRESA = N.CODIGO_EMPRESA
                      AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA
                      AND G.CODIGO_GRUPO = M.CODIGO_GRUPO
                      AND G.CONTA_DESPESA_ESTOQUE IS NOT NULL)
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA
)sql";

// The online accounting of a note that would close: every item it cannot
// post is recorded for the session as an inconsistency, and the note is
// refused with the accounting's marker, which the library answers with the
// list of what was recorded.
std::string TextoDe(const Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }

void ContabilizaNotaEntrada(Connection& c, const Variant& nota) {
  const Records itens = Rows(c, kSqlItensSemConta, {{"NOTA", nota}});
  if (itens.empty()) return;
  for (const Record item : itens) {
    std::string documento = TextoDe(item["NOTA_ENTRADA"]);
    if (!TextoDe(item["SERIE"]).empty()) documento += "/" + TextoDe(item["SERIE"]);
    AddPendingInconsistency(
        c, InconsistenciaContabil{
               item["CODIGO_EMPRESA"], item["DATA_ENTRADA"],
               TextoDe(item["SEQUENCIAL_NOTA_ENTRADA"]), TextoDe(item["ESPECIE"]), documento,
               "Material " + TextoDe(item["CODIGO_MATERIAL"]) + " - " + TextoDe(item["NOME"]) +
                   ": grupo sem conta contábil de despesa/estoque na empresa " +
                   TextoDe(item["CODIGO_EMPRESA"]) + "."});
  }
  throw Exception("ORA-20100: CTB_ONLINE - Nota " + TextoDe(itens.front()["NOTA_ENTRADA"]) +
                  " não contabilizada: há inconsistências na contabilização.");
}

void ValidarNota(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VALIDAR_NOTA");
  const Variant nota = args[0].Value;
  Exec(c, kSqlApagaDivergencias, {{"NOTA", nota}});
  const Records totais = Rows(c, kSqlTotaisNota, {{"NOTA", nota}});
  if (totais.empty()) return;
  const double produtos = RoundHalfEven(totais.front()["PRODUTOS"].AsFloat(), 2);
  const double itens = RoundHalfEven(totais.front()["ITENS"].AsFloat(), 2);
  bool divergente = true;
  if (totais.front()["QUANTIDADE_ITENS"].AsFloat() == 0)
    Divergencia(c, nota, "O", "Nota sem itens", produtos, 0);
  else if (produtos != itens)
    Divergencia(c, nota, "O", "Total dos itens diferente do total de produtos e serviços da nota",
                produtos, itens);
  else
    divergente = false;
  // In cents: payables a cent apart are payables that do not add up.
  const Records titulos = Rows(c, kSqlTitulosNota, {{"NOTA", nota}});
  if (!titulos.empty() && titulos.front()["QUANTIDADE_TITULOS"].AsFloat() != 0) {
    const double aPagar = RoundHalfEven(titulos.front()["A_PAGAR"].AsFloat(), 2);
    const double pagos = RoundHalfEven(titulos.front()["TITULOS"].AsFloat(), 2);
    if (std::llround(aPagar * 100) != std::llround(pagos * 100)) {
      Divergencia(c, nota, "O", "Total dos títulos a pagar diferente do valor total da nota",
                  aPagar, pagos);
      divergente = true;
    }
  }
  // Only a note that closes is posted.
  if (!divergente) ContabilizaNotaEntrada(c, nota);
}

// What the tax authority answers for a key: the situations a test or the
// demo recorded, "AUTORIZADA" otherwise.
constexpr const char* kSqlSituacaoChave = R"sql(
SELECT SITUACAO FROM VORTA_FIS.MDE_SITUACAO_CHAVE WHERE CHAVE = :CHAVE
)sql";

Variant SituacaoChave(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "FN_SITUACAO_CHAVE");
  const Variant situacao = One(c, kSqlSituacaoChave, {{"CHAVE", args[2].Value}});
  return situacao.IsNull() ? Variant("100|AUTORIZADA") : situacao;
}

// The note's items are written into (or taken out of) its payables'
// observation.
constexpr const char* kSqlObsTitulos = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR SET OBSERVACAO = :OBSERVACAO WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

constexpr const char* kSqlItensObs = R"sql(
SELECT I.CODIGO_MATERIAL, M.NOME
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL(+) = I.CODIGO_MATERIAL AND I.SEQUENCIAL_NOTA_ENTRADA = :NOTA
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA
)sql";

void ConcatenaItensObsTitulo(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CONCATENA_ITENS_OBS_TITULO");
  std::string obs;
  for (const Record r : Rows(c, kSqlItensObs, {{"NOTA", args[0].Value}})) {
    if (!obs.empty()) obs += "; ";
    obs += r["CODIGO_MATERIAL"].AsString() + " - " + r["NOME"].AsString();
  }
  Exec(c, kSqlObsTitulos, {{"OBSERVACAO", Variant(obs.substr(0, 4000))}, {"NOTA", args[0].Value}});
}

void ApagarItensObsTitulo(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "APAGAR_ITENS_OBS_TITULO");
  Exec(c, kSqlObsTitulos, {{"OBSERVACAO", Variant()}, {"NOTA", args[0].Value}});
}

// ---- social-security retention ---------------------------------------------------

// Each retention is its base at its rate, to the cent; the additional one
// adds the three special-retirement bases.
void CalcularImpostosPrevidencia(Connection&, Args& args) {
  CheckArity(args, 10, 10, "CALCULAR_IMPOSTOS_PREVIDENCIA");
  auto parte = [&](size_t base) {
    return RoundHalfEven(Numero(args, base) * Numero(args, base + 1) / 100, 2);
  };
  args[8].Value = Variant(parte(0));
  args[9].Value = Variant(RoundHalfEven(parte(2) + parte(4) + parte(6), 2));
}

// ---- items from purchase orders --------------------------------------------------

// The open quantities of the order's approved items become the note's items
// (all the note's orders when no order is given).
constexpr const char* kSqlItensOrdem = R"sql(
SELECT I.CODIGO_MATERIAL, NVL(I.CODIGO_ALMOXARIFADO, 1) CODIGO_ALMOXARIFADO,
       I.QUANTIDADE - NVL(I.QUANTIDADE_RECEBIDA, 0) QUANTIDADE, NVL(I.VALOR_UNITARIO, 0) UNITARIO
  FROM VORTA_MAT.ITEM_COMPRA I, VORTA_MAT.ORDEM_COMPRA_ENTREGUE E
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND I.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA
   AND I.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA
   AND (:ANO IS NULL OR (E.ANO_ORDEM_COMPRA = :ANO AND E.NUMERO_ORDEM_COMPRA = :ORDEM))
   AND I.QUANTIDADE > NVL(I.QUANTIDADE_RECEBIDA, 0)
   AND NVL(I.APROVADO, 0) = 1
 ORDER BY E.ANO_ORDEM_COMPRA, E.NUMERO_ORDEM_COMPRA, I.CODIGO_MATERIAL
)sql";

constexpr const char* kSqlInsereItemOrdem = R"sql(
INSERT INTO VORTA_MAT.ITEM_ENTRADA
  (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,
   QUANTIDADE, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_UNITARIO, VALOR_MERCADORIA, VALOR_TOTAL)
VALUES (:ITEM, :NOTA, :MATERIAL, :ALMOXARIFADO, :QUANTIDADE, :QUANTIDADE, :UNITARIO, :UNITARIO,
        ROUND(:QUANTIDADE * :UNITARIO, 2), ROUND(:QUANTIDADE * :UNITARIO, 2))
)sql";

void GeraItemEntrada(Connection& c, Args& args) {
  CheckArity(args, 1, 3, "GERA_ITEM_ENTRADA");
  const Variant ano = args.size() == 3 ? args[1].Value : Variant();
  const Variant ordem = args.size() == 3 ? args[2].Value : Variant();
  for (const Record r :
       Rows(c, kSqlItensOrdem, {{"NOTA", args[0].Value}, {"ANO", ano}, {"ORDEM", ordem}}))
    Exec(c, kSqlInsereItemOrdem,
         {{"ITEM", Variant(Sequence(c, "VORTA_MAT.SQ_ITEM_ENTRADA"))},
          {"NOTA", args[0].Value},
          {"MATERIAL", r["CODIGO_MATERIAL"]},
          {"ALMOXARIFADO", r["CODIGO_ALMOXARIFADO"]},
          {"QUANTIDADE", r["QUANTIDADE"]},
          {"UNITARIO", r["UNITARIO"]}});
}

// The order lines a note delivers: of the orders it settles, the lines of
// its materials still waiting, first come first served.
constexpr const char* kSqlLinhasOrdemEntregue = R"sql(
SELECT I.ROWID LINHA, I.CODIGO_MATERIAL, I.QUANTIDADE - NVL(I.QUANTIDADE_RECEBIDA, 0) PENDENTE
  FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE E, VORTA_MAT.ITEM_COMPRA I
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND I.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA
   AND I.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA
   AND I.QUANTIDADE > NVL(I.QUANTIDADE_RECEBIDA, 0)
 ORDER BY E.ANO_ORDEM_COMPRA, E.NUMERO_ORDEM_COMPRA, I.ID_ITEM_COMPRA
)sql";

constexpr const char* kSqlQuantidadeNota = R"sql(
SELECT SUM(QUANTIDADE) FROM VORTA_MAT.ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_MATERIAL = :MATERIAL
)sql";

constexpr const char* kSqlRecebeLinha = R"sql(
UPDATE VORTA_MAT.ITEM_COMPRA SET QUANTIDADE_RECEBIDA = NVL(QUANTIDADE_RECEBIDA, 0) + :QUANTIDADE
 WHERE ROWID = :LINHA
)sql";

// What the note brought is received on the order lines it settles, up to
// what each line still waits for.
void AtualizaOrdemCompra(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "ATUALIZAORDEMCOMPRA");
  const Variant nota = args[0].Value;
  std::vector<std::pair<double, double>> restante;  // material, quantity not yet received
  auto resta = [&](double material) -> double& {
    for (auto& [m, q] : restante)
      if (m == material) return q;
    const Variant q = One(c, kSqlQuantidadeNota, {{"NOTA", nota}, {"MATERIAL", Variant(material)}});
    restante.emplace_back(material, q.IsNull() ? 0 : q.AsFloat());
    return restante.back().second;
  };
  for (const Record r : Rows(c, kSqlLinhasOrdemEntregue, {{"NOTA", nota}})) {
    double& falta = resta(r["CODIGO_MATERIAL"].AsFloat());
    const double recebe = std::min(falta, r["PENDENTE"].AsFloat());
    if (recebe <= 0) continue;
    Exec(c, kSqlRecebeLinha, {{"QUANTIDADE", Variant(recebe)}, {"LINHA", r["LINHA"]}});
    falta -= recebe;
  }
}

// The boxes a transfer order sent are counted on the incoming note that
// receives them. No transfer order of this schema names an incoming note,
// so an import has none to count: the call only checks what it is given.
void AtualizaQtdeCxNotaEntrada(Connection&, Args& args) {
  CheckArity(args, 1, 1, "ATUALIZA_QTDE_CX_NOTA_ENTRADA");
}

}  // namespace

void RegisterIncomingItemPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA", ftFloat,
                   BaseDifAliquota),
          Function("VORTA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA", ftFloat,
                   ValorDifAliquota),
          Procedure("VORTA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC",
                    AtualizarDistribuicaoFinanc),
          Function("VORTA_MAT.CALCULA_VALOR_UNITARIO", ftFloat, CalculaValorUnitario),
          Procedure("VORTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM", GeraTributacaoItem),
          Procedure("VORTA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA", ValidarNota),
          Procedure("VORTA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA", AtualizaOrdemCompra),
          Procedure("VORTA_PCP.PKG_ORDEM_TRANSFERENCIA.ATUALIZA_QTDE_CX_NOTA_ENTRADA",
                    AtualizaQtdeCxNotaEntrada),
          Procedure("VORTA_FIN.COMPLEMENTO_TITULO", ComplementoTitulo),
          Procedure("VORTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR",
                    GeraCustoTituloPagar),
          Function("VORTA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO", ftFloat,
                   ValorCompensacaoAdiantamento),
          Function("VORTA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO", ftFloat,
                   ValorRessarcimento),
          Function("VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO", ftFloat, ValorAbertoReceber),
          Function("VORTA_MAT.CUSTO_MEDIO", ftFloat, CustoMedio),
          Function("VORTA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA", ftFloat,
                   QuantidadeConvertida),
          Function("VORTA_FIS.PKG_MDE.FN_SITUACAO_CHAVE", ftString, SituacaoChave),
          Function("VORTA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA", ftFloat,
                   QuantidadeConvertidaProduto),
          Procedure("VORTA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE", GeraLoteValidade),
          Function("VORTA_MAT.F_UNIDADE_COMPRA", ftString, UnidadeCompra),
          Function("VORTA_MAT.F_FATOR_CONVERSAO_COMPRA", ftFloat, FatorConversaoCompra),
          Procedure("VORTA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM", GeraItemEntradaBem),
          Procedure("VORTA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM", ExcluirBem),
          Procedure("VORTA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM", IncluirBem),
          Procedure("VORTA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA",
                    GerarParcelaItemEntrada),
          Procedure("VORTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_ENTRADA",
                    IncluirDistribuicaoEntrada),
          Procedure("VORTA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO",
                    ConcatenaItensObsTitulo),
          Procedure("VORTA_FIN.PKG_TITULO_PAGAR.APAGAR_ITENS_OBS_TITULO", ApagarItensObsTitulo),
          Procedure("VORTA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA", GeraItemEntrada),
          Procedure("VORTA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA",
                    CalcularImpostosPrevidencia),
      });
}

}  // namespace vorta
