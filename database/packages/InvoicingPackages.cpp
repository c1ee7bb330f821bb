#include "database/packages/InvoicingPackages.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "database/packages/PackageHelpers.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Connection.h"
#include "platform/db/Packages.h"

namespace vorta {

namespace {

using Args = std::vector<PackageArg>;
using Row = std::vector<Variant>;

[[noreturn]] void AppError(const std::string& text) {
  throw EDatabaseError(20001, "ORA-20001: " + text);
}

std::vector<Row> Rows(Connection& c, std::string_view sql, BindValues binds = {}) {
  return c.Run(sql, binds).Rows;
}

Variant One(Connection& c, std::string_view sql, BindValues binds = {}) {
  auto rows = Rows(c, sql, std::move(binds));
  return rows.empty() || rows[0].empty() ? Variant() : rows[0][0];
}

long long Exec(Connection& c, std::string_view sql, BindValues binds = {}) {
  return c.Run(sql, binds).RowsAffected;
}

double Num(const Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

std::string Text(const Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }

std::string NumberText(double value) {
  return value == std::floor(value) ? std::to_string(static_cast<long long>(value))
                                    : std::to_string(value);
}

double Cents(double value) { return std::round(value * 100) / 100; }

double Sequence(Connection& c, const char* name) {
  return Num(One(c, std::string("SELECT ") + name + ".NEXTVAL FROM DUAL"));
}

Variant Today(Connection& c) { return One(c, "SELECT TRUNC(SYSDATE) FROM DUAL"); }

// ---- client credit ------------------------------------------------------

// The client's credit limit as registered.
double ClientCredit(Connection& c, const Variant& cliente) {
  return Num(One(c, "SELECT LIMITE_CREDITO FROM VORTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE",
                 {{"CLIENTE", cliente}}));
}

// Receivable titles of the client not yet settled.
double ClientDebt(Connection& c, const Variant& cliente) {
  return Num(One(c,
                 "SELECT SUM(NVL(VALOR, 0)) FROM VORTA_FIN.TITULO_RECEBER "
                 "WHERE CODIGO_CLIENTE = :CLIENTE AND DATA_LIQUIDACAO IS NULL "
                 "AND NVL(SITUACAO, 'A') <> 'C'",
                 {{"CLIENTE", cliente}}));
}

// Orders of the client not invoiced yet ("E" and "A"), at their ordered
// quantity and price.
double PendingOrders(Connection& c, const Variant& cliente) {
  return Num(One(c,
                 "SELECT SUM(NVL(IP.QUANTIDADE, 0) * NVL(IP.VALOR_UNITARIO, 0)) "
                 "FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ITEM_PEDIDO IP "
                 "WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
                 "AND P.CODIGO_CLIENTE = :CLIENTE AND P.SITUACAO IN ('E', 'A')",
                 {{"CLIENTE", cliente}}));
}

// The billing date a call names, or the company's current one.
Variant BillingDate(Connection& c, const Variant& given, const Variant& empresa);

// ---- invoicing ----------------------------------------------------------

struct Romaneio {
  double Numero = 0;
  Variant Empresa;
  Variant Transportadora;
};

// A romaneio may be invoiced when it is not cancelled and its vehicle and
// seal are given (or the freight closing released it) - read from its master
// when it is a child of a group - which is what the list calls "A".
Romaneio ReadyRomaneio(Connection& c, const Variant& numero) {
  auto rows =
      Rows(c,
           "SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA, R.SEQUENCIAL_TRANSPORTADORA, "
           "R.SITUACAO, NVL(M.PLACA_VEICULO, R.PLACA_VEICULO), NVL(M.UF_PLACA, R.UF_PLACA), "
           "NVL(M.NUMERO_LACRE, R.NUMERO_LACRE), "
           "NVL(M.CODIGO_MODALIDADE_FRETE, R.CODIGO_MODALIDADE_FRETE), "
           "NVL(M.USUARIO_LIBERACAO_FATURAMENTO, R.USUARIO_LIBERACAO_FATURAMENTO) "
           "FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.ROMANEIO M "
           "WHERE M.SEQUENCIAL_ROMANEIO (+) = R.SEQUENCIAL_ROMANEIO_MESTRE "
           "AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO",
           {{"ROMANEIO", numero}});
  const std::string texto = NumberText(Num(numero));
  if (rows.empty()) AppError("Romaneio " + texto + " não encontrado!");
  const Row& r = rows[0];
  if (Text(r[3]) == "C") AppError("O Romaneio " + texto + " está cancelado!");
  const bool lacre = !Text(r[6]).empty();
  const bool veiculo = !Text(r[4]).empty() && !Text(r[5]).empty() && lacre;
  const bool liberado = !Text(r[8]).empty();
  const bool semVeiculo = !r[7].IsNull() && Num(r[7]) == 9 && lacre;
  if (!veiculo && !liberado && !semVeiculo)
    AppError("O Romaneio " + texto + " não está apto a faturar (placa, UF da placa e lacre).");
  return {Num(r[0]), r[1], r[2]};
}

struct NotaItem {
  Variant ItemPedido, Produto;
  double Quantidade = 0, Peso = 0, PesoBruto = 0, Unitario = 0;
};

struct Pedido {
  double Sequencial = 0;
  Variant Empresa, Cliente, Categoria, Condicao, Especie, Observacao;
  double Despesa = 0;
};

// Writes one outgoing note of `pedido` for `cliente` with its items, NF-e,
// receivable title and totals; returns the note's key.
double WriteNote(Connection& c, const Romaneio& romaneio, const Pedido& pedido,
                 const Variant& cliente, const std::vector<NotaItem>& itens, const Variant& data) {
  const double nota = Sequence(c, "VORTA_MAT.SQ_NOTA_SAIDA");
  const double nfe = Sequence(c, "VORTA_NFE.SQ_NOTA_FISCAL");

  auto categoria = Rows(c,
                        "SELECT C.SERIE, C.ESPECIE FROM VORTA_VEN.CATEGORIA_PEDIDO C "
                        "WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA",
                        {{"CATEGORIA", pedido.Categoria}});
  std::string serie = categoria.empty() ? "" : Text(categoria[0][0]);
  std::string especie = categoria.empty() ? "" : Text(categoria[0][1]);
  if (serie.empty())
    serie = Text(One(c, "SELECT SERIE FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
                     {{"EMPRESA", pedido.Empresa}}));
  if (serie.empty()) serie = "1";
  if (especie.empty()) especie = "NF";

  // Electronic notes are numbered when they are issued.
  BindValues chave{{"EMPRESA", pedido.Empresa}, {"SERIE", Variant(serie)}};
  const Variant ultimo = One(c,
                             "SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA "
                             "WHERE CODIGO_EMPRESA = :EMPRESA AND SERIE = :SERIE",
                             chave);
  const double numero = Num(ultimo) + 1;
  BindValues numeracao{chave};
  numeracao["NUMERO"] = Variant(numero);
  if (ultimo.IsNull() &&
      Rows(c,
           "SELECT 1 FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = :EMPRESA "
           "AND SERIE = :SERIE",
           chave)
          .empty())
    Exec(c,
         "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) "
         "VALUES (:EMPRESA, :SERIE, :NUMERO)",
         numeracao);
  else
    Exec(c,
         "UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :NUMERO "
         "WHERE CODIGO_EMPRESA = :EMPRESA AND SERIE = :SERIE",
         numeracao);

  double produtos = 0, peso = 0, pesoBruto = 0;
  for (const NotaItem& item : itens) {
    const double total = Cents(item.Quantidade * item.Unitario);
    produtos += total;
    peso += item.Peso;
    pesoBruto += item.PesoBruto;
    Exec(c,
         "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
         "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, "
         "VALOR_TOTAL) VALUES (VORTA_VEN.SQ_ITEM_SAIDA_PRODUTO.NEXTVAL, :NOTA, :ITEM, :PRODUTO, "
         ":QUANTIDADE, :PESO, :UNITARIO, :TOTAL)",
         {{"NOTA", Variant(nota)},
          {"ITEM", item.ItemPedido},
          {"PRODUTO", item.Produto},
          {"QUANTIDADE", Variant(item.Quantidade)},
          {"PESO", Variant(item.Peso)},
          {"UNITARIO", Variant(item.Unitario)},
          {"TOTAL", Variant(total)}});
  }
  produtos = Cents(produtos);
  const double total = Cents(produtos + pedido.Despesa);

  Exec(c,
       "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
       "FORMA_EMISSAO, MODELO, SERIE, NUMERO, DATA_EMISSAO) VALUES (:NFE, :EMPRESA, 'D', 1, '55', "
       ":SERIE, :NUMERO, :DATA)",
       {{"NFE", Variant(nfe)},
        {"EMPRESA", pedido.Empresa},
        {"SERIE", Variant(serie)},
        {"NUMERO", Variant(numero)},
        {"DATA", data}});
  Exec(c,
       "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
       "CODIGO_EMPRESA, ESPECIE, SERIE, DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL, "
       "SITUACAO, SEQUENCIAL_ROMANEIO, PESO_LIQUIDO, PESO_BRUTO, CODIGO_CLIENTE, "
       "SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, FRETE, ALIQUOTA_FRETE, OBSERVACOES, "
       "SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_NOTA_FISCAL, ORIGEM) "
       "VALUES (:NOTA, :NUMERO, :PEDIDO, :EMPRESA, :ESPECIE, :SERIE, :DATA, :DATA, :PRODUTOS, "
       ":TOTAL, 'G', :ROMANEIO, :PESO, :PESO_BRUTO, :CLIENTE, :TRANSPORTADORA, 'C', 0, 0, "
       ":OBSERVACOES, :CATEGORIA, :CONDICAO, :NFE, 'A')",
       {{"NOTA", Variant(nota)},
        {"NUMERO", Variant(numero)},
        {"PEDIDO", Variant(pedido.Sequencial)},
        {"EMPRESA", pedido.Empresa},
        {"ESPECIE", Variant(especie)},
        {"SERIE", Variant(serie)},
        {"DATA", data},
        {"PRODUTOS", Variant(produtos)},
        {"TOTAL", Variant(total)},
        {"ROMANEIO", Variant(romaneio.Numero)},
        {"PESO", Variant(peso)},
        {"PESO_BRUTO", Variant(pesoBruto)},
        {"CLIENTE", cliente},
        {"TRANSPORTADORA", romaneio.Transportadora},
        {"OBSERVACOES", pedido.Observacao},
        {"CATEGORIA", pedido.Categoria},
        {"CONDICAO", pedido.Condicao},
        {"NFE", Variant(nfe)}});

  // One title for the note, due after the payment condition's days, on the
  // collection account of the order's charge kind when the company has one.
  const double titulo = Sequence(c, "VORTA_FIN.SQ_TITULO_RECEBER");
  auto conta = Rows(c,
                    "SELECT CC.CODIGO_BANCO, CC.SEQUENCIAL_CONTA_CORRENTE "
                    "FROM VORTA_FIN.CONTA_CORRENTE_ESPECIE CE, VORTA_FIN.CONTA_CORRENTE CC "
                    "WHERE CC.SEQUENCIAL_CONTA_CORRENTE = CE.SEQUENCIAL_CONTA_CORRENTE "
                    "AND CE.ID_ESPECIE_COBRANCA = :ESPECIE AND CE.CODIGO_EMPRESA = :EMPRESA "
                    "ORDER BY CC.SEQUENCIAL_CONTA_CORRENTE",
                    {{"ESPECIE", pedido.Especie}, {"EMPRESA", pedido.Empresa}});
  const double dias = Num(One(c,
                              "SELECT TOTAL_DIAS FROM VORTA_VEN.CONDICAO_PAGAMENTO "
                              "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO",
                              {{"CONDICAO", pedido.Condicao}}));
  Exec(c,
       "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, "
       "CODIGO_CLIENTE, NUMERO_TITULO, PARCELA, DATA_EMISSAO, DATA_VENCIMENTO, "
       "DATA_VENCIMENTO_ORIGINAL, VALOR, VALOR_ICMSST_ANTECIPADO, ID_ESPECIE_COBRANCA, "
       "CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, TITULO_ADIANTAMENTO, SITUACAO) VALUES (:TITULO, "
       ":EMPRESA, :CLIENTE, :NUMERO, 1, :DATA, :DATA + :DIAS, :DATA + :DIAS, :VALOR, 0, :ESPECIE, "
       ":BANCO, :CONTA, 0, 'A')",
       {{"TITULO", Variant(titulo)},
        {"EMPRESA", pedido.Empresa},
        {"CLIENTE", cliente},
        {"NUMERO", Variant(NumberText(numero) + "-1")},
        {"DATA", data},
        {"DIAS", Variant(dias)},
        {"VALOR", Variant(total)},
        {"ESPECIE", pedido.Especie},
        {"BANCO", conta.empty() ? Variant() : conta[0][0]},
        {"CONTA", conta.empty() ? Variant() : conta[0][1]}});
  Exec(c,
       "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
       "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (:TITULO, :PEDIDO, :NOTA)",
       {{"TITULO", Variant(titulo)},
        {"PEDIDO", Variant(pedido.Sequencial)},
        {"NOTA", Variant(nota)}});
  return nota;
}

constexpr const char* kPedidoColunas =
    "SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, P.CODIGO_CLIENTE, "
    "P.SEQUENCIAL_CATEGORIA_PEDIDO, P.SEQUENCIAL_CONDICAO_PAGAMENTO, P.ID_ESPECIE_COBRANCA, "
    "P.OBSERVACAO_NOTA, NVL(P.DESPESA_ADICIONAL, 0) FROM VORTA_VEN.PEDIDO P ";

Pedido ReadPedido(const Row& r) {
  return {Num(r[0]), r[1], r[2], r[3], r[4], r[5], r[6], Num(r[7])};
}

// The approved orders with something to invoice, of the romaneio alone or of
// its group.
std::vector<Pedido> OrdersToInvoice(Connection& c, double romaneio, bool grupo) {
  std::string sql = std::string(kPedidoColunas) +
                    "WHERE P.SITUACAO = 'A' AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO I "
                    "WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND I.QUANTIDADE_FATURAR > 0) "
                    "AND P.SEQUENCIAL_ROMANEIO IN (SELECT R.SEQUENCIAL_ROMANEIO FROM "
                    "VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO";
  if (grupo) sql += " OR R.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO";
  sql += ") ORDER BY P.SEQUENCIAL_ROMANEIO, NVL(P.ORDEM_CARREGAMENTO, 0), P.SEQUENCIAL_PEDIDO";
  std::vector<Pedido> pedidos;
  for (const Row& r : Rows(c, sql, {{"ROMANEIO", Variant(romaneio)}}))
    pedidos.push_back(ReadPedido(r));
  return pedidos;
}

std::vector<NotaItem> OrderItems(Connection& c, double pedido) {
  std::vector<NotaItem> itens;
  for (const Row& r : Rows(c,
                           "SELECT SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_FATURAR, "
                           "NVL(QUANTIDADE_PESO, 0), NVL(QUANTIDADE_PESO_BRUTO, QUANTIDADE_PESO), "
                           "NVL(VALOR_UNITARIO, 0) FROM VORTA_VEN.ITEM_PEDIDO "
                           "WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND QUANTIDADE_FATURAR > 0 "
                           "ORDER BY SEQUENCIAL_ITEM_PEDIDO",
                           {{"PEDIDO", Variant(pedido)}}))
    itens.push_back({r[0], r[1], Num(r[2]), Num(r[3]), Num(r[4]), Num(r[5])});
  return itens;
}

void Invoice(Connection& c, Args& args) {
  CheckArity(args, 1, 2, "FATURAMENTO");
  const bool porRomaneio = args.size() == 2;
  Romaneio romaneio = ReadyRomaneio(c, args[0].Value);
  const Variant data = BillingDate(c, porRomaneio ? args[1].Value : Variant(), romaneio.Empresa);
  auto pedidos = OrdersToInvoice(c, romaneio.Numero, !porRomaneio);
  if (pedidos.empty() && (!porRomaneio || OrdersToInvoice(c, romaneio.Numero, true).empty()))
    AppError("O Romaneio " + NumberText(romaneio.Numero) + " não possui pedidos aptos a faturar.");
  for (const Pedido& pedido : pedidos) {
    WriteNote(c, romaneio, pedido, pedido.Cliente, OrderItems(c, pedido.Sequencial), data);
    Exec(c, "UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
         {{"PEDIDO", Variant(pedido.Sequencial)}});
  }
}

// The wholesalers' notes: one per distribution row, for the wholesaler,
// with the distributed quantities at the order item's price. A distribution
// made on the screens names the order and the product (the first order item
// of that product stands for it) and carries its own price and weight.
void InvoiceDistribution(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "GERA_NOTA_VAZODAZO");
  Romaneio romaneio{Num(args[0].Value), {}, {}};
  auto cabecalho = Rows(c,
                        "SELECT CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA FROM VORTA_VEN.ROMANEIO "
                        "WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
                        {{"ROMANEIO", args[0].Value}});
  if (cabecalho.empty()) AppError("Romaneio " + NumberText(romaneio.Numero) + " não encontrado!");
  romaneio.Empresa = cabecalho[0][0];
  romaneio.Transportadora = cabecalho[0][1];
  const Variant data = BillingDate(c, args[1].Value, romaneio.Empresa);
  auto distribuicoes = Rows(c,
                            "SELECT D.ID_DISTRIBUICAO_VAZODAZO, D.CODIGO_CLIENTE, "
                            "D.SEQUENCIAL_PEDIDO FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D "
                            "WHERE D.SEQUENCIAL_ROMANEIO = :ROMANEIO "
                            "OR D.SEQUENCIAL_PEDIDO IN (SELECT P.SEQUENCIAL_PEDIDO FROM "
                            "VORTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO) "
                            "ORDER BY D.ID_DISTRIBUICAO_VAZODAZO",
                            {{"ROMANEIO", args[0].Value}});
  if (distribuicoes.empty())
    AppError("O Romaneio " + NumberText(romaneio.Numero) + " não possui distribuição!");
  for (const Row& d : distribuicoes) {
    auto pedido = Rows(c, std::string(kPedidoColunas) + "WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO",
                       {{"PEDIDO", d[2]}});
    if (pedido.empty()) AppError("Pedido da distribuição não encontrado!");
    std::vector<NotaItem> itens;
    for (const Row& r :
         Rows(c,
              "SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, "
              "NVL(DI.QUANTIDADE, 0), NVL(DI.PESO, NVL(DI.PESO_VAZODAZO, 0)), "
              "NVL(DI.PESO, NVL(DI.PESO_VAZODAZO, 0)), "
              "NVL(DI.VALOR_UNITARIO, NVL(I.VALOR_UNITARIO, 0)) "
              "FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI, VORTA_VEN.ITEM_PEDIDO I "
              "WHERE (I.SEQUENCIAL_ITEM_PEDIDO = DI.SEQUENCIAL_ITEM_PEDIDO "
              "OR (DI.SEQUENCIAL_ITEM_PEDIDO IS NULL AND I.SEQUENCIAL_ITEM_PEDIDO = "
              "(SELECT MIN(I2.SEQUENCIAL_ITEM_PEDIDO) FROM VORTA_VEN.ITEM_PEDIDO I2 "
              "WHERE I2.SEQUENCIAL_PEDIDO = :PEDIDO "
              "AND I2.SEQUENCIAL_PRODUTO = DI.SEQUENCIAL_PRODUTO))) "
              "AND DI.ID_DISTRIBUICAO_VAZODAZO = :DISTRIBUICAO "
              "ORDER BY DI.ID_DISTRIBUICAO_VAZODAZO_ITEM",
              {{"DISTRIBUICAO", d[0]}, {"PEDIDO", d[2]}}))
      itens.push_back({r[0], r[1], Num(r[2]), Num(r[3]), Num(r[4]), Num(r[5])});
    WriteNote(c, romaneio, ReadPedido(pedido[0]), d[1], itens, data);
  }
}

// Invoicing against a note issued in advance: the note is tied to the
// romaneio's first approved order and the approved orders become invoiced.
void InvoiceInAdvance(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "FATURAMENTO_ANTECIPADO");
  auto pedidos = OrdersToInvoice(c, Num(args[0].Value), true);
  if (pedidos.empty())
    AppError("O Romaneio " + NumberText(Num(args[0].Value)) +
             " não possui pedidos aptos a faturar.");
  if (Exec(c,
           "UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO_FATURADO = :PEDIDO "
           "WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND SEQUENCIAL_PEDIDO_FATURADO IS NULL",
           {{"PEDIDO", Variant(pedidos[0].Sequencial)}, {"NOTA", args[1].Value}}) == 0)
    AppError("Nota Fiscal antecipada não encontrada ou já faturada!");
  for (const Pedido& pedido : pedidos)
    Exec(c, "UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
         {{"PEDIDO", Variant(pedido.Sequencial)}});
}

// Removes the order's generated notes with their items, NF-e and titles and
// returns the order to approved; printed or cancelled notes stop it.
void UndoInvoice(Connection& c, Args& args) {
  CheckArity(args, 1, 2, "DESFAZER_FATURAMENTO");
  // With the romaneio alone, every invoiced order of it goes back.
  if (args.size() == 1) {
    for (const Row& r : Rows(c,
                             "SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO "
                             "WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO AND SITUACAO = 'F'",
                             {{"ROMANEIO", args[0].Value}})) {
      Args pedido{args[0], PackageArg{"", r[0]}};
      UndoInvoice(c, pedido);
    }
    return;
  }
  BindValues pedido{{"PEDIDO", args[1].Value}, {"ROMANEIO", args[0].Value}};
  if (Rows(c,
           "SELECT 1 FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO "
           "AND SEQUENCIAL_ROMANEIO = :ROMANEIO AND SITUACAO = 'F'",
           pedido)
          .empty())
    AppError("O pedido não está faturado neste romaneio!");
  if (!Rows(c,
            "SELECT 1 FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :PEDIDO "
            "AND SITUACAO <> 'G'",
            pedido)
           .empty())
    AppError("O pedido possui nota fiscal impressa ou cancelada!");
  const char* notas =
      "(SELECT SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :PEDIDO)";
  Exec(c,
       std::string("DELETE FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN "
                   "(SELECT SEQUENCIAL_TITULO_RECEBER FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER "
                   "WHERE SEQUENCIAL_NOTA_SAIDA IN ") +
           notas + ")",
       pedido);
  Exec(c,
       std::string("DELETE FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE "
                   "SEQUENCIAL_NOTA_SAIDA IN ") +
           notas,
       pedido);
  Exec(c,
       std::string("DELETE FROM VORTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA IN ") +
           notas,
       pedido);
  Exec(c,
       "DELETE FROM VORTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (SELECT ID_NOTA_FISCAL FROM "
       "VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :PEDIDO)",
       pedido);
  Exec(c, "DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :PEDIDO", pedido);
  Exec(c, "UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = :PEDIDO", pedido);
}

// The next number of the company's electronic series (the sales parameters'
// SERIE, "1" when blank), recorded as used.
Variant NextNfeNumber(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "GERAR_NUMERO_NFE");
  std::string serie =
      Text(One(c, "SELECT SERIE FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
               {{"EMPRESA", args[0].Value}}));
  if (serie.empty()) serie = "1";
  BindValues chave{{"EMPRESA", args[0].Value}, {"SERIE", Variant(serie)}};
  auto ultimo = Rows(c,
                     "SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA "
                     "WHERE CODIGO_EMPRESA = :EMPRESA AND SERIE = :SERIE",
                     chave);
  const double numero = (ultimo.empty() ? 0 : Num(ultimo[0][0])) + 1;
  chave["NUMERO"] = Variant(numero);
  Exec(c,
       ultimo.empty() ? "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, "
                        "SEQUENCIA_NOTA) VALUES (:EMPRESA, :SERIE, :NUMERO)"
                      : "UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :NUMERO "
                        "WHERE CODIGO_EMPRESA = :EMPRESA AND SERIE = :SERIE",
       chave);
  return Variant(numero);
}

// What the invoiced-notes screen relies on when it cancels a note of a meat,
// soap or agribusiness company: the note is cancelled and, when a new note is
// asked for, the order is marked to wait for it. The screen frees the lots
// itself; titles, stock and the NF-e are not modelled.
void CancelNote(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "CANCELAR_NOTA_SAIDA");
  BindValues nota{{"NOTA", args[1].Value}};
  auto rows = Rows(
      c, "SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA", nota);
  if (rows.empty()) AppError("Nota fiscal de saída não encontrada!");
  if (Text(rows[0][0]) == "C") AppError("A nota fiscal de saída já está cancelada!");
  Exec(c, "UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA",
       nota);
  if (Num(args[2].Value) == 1)
    Exec(c, "UPDATE VORTA_VEN.PEDIDO SET REIMPRIMIR_NOTA = 1 WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
         {{"PEDIDO", args[0].Value}});
}

// ---- notes typed by hand ----------------------------------------------------

// The ICMS lines of a note typed by hand: one per nature of operation and
// rate of its items, over their stored line totals less the base reduction;
// the note takes the nature of its first item. IPI and substitution are not
// modelled.
void NoteTaxes(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "TRIBUTACAO");
  BindValues nota{{"NOTA", args[0].Value}};
  Exec(c, "DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA", nota);
  for (const Row& r : Rows(c,
                           "SELECT CODIGO_NATUREZA_OPERACAO, NVL(ALIQUOTA_ICMS, 0), "
                           "SUM(NVL(VALOR_TOTAL, 0) * (1 - NVL(ALIQUOTA_REDUCAO, 0) / 100)) "
                           "FROM VORTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA "
                           "GROUP BY CODIGO_NATUREZA_OPERACAO, NVL(ALIQUOTA_ICMS, 0) "
                           "ORDER BY CODIGO_NATUREZA_OPERACAO",
                           nota)) {
    const double base = Cents(Num(r[2]));
    Exec(c,
         "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
         "CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
         "VALOR_IMPOSTO) VALUES (:NOTA, :NATUREZA, 1, 1, :BASE, :ALIQUOTA, :IMPOSTO)",
         {{"NOTA", args[0].Value},
          {"NATUREZA", r[0]},
          {"BASE", Variant(base)},
          {"ALIQUOTA", r[1]},
          {"IMPOSTO", Variant(Cents(base * Num(r[1]) / 100))}});
  }
  Exec(c,
       "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_NATUREZA_OPERACAO = NVL((SELECT "
       "MIN(CODIGO_NATUREZA_OPERACAO) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO WHERE "
       "SEQUENCIAL_NOTA_SAIDA = :NOTA), CODIGO_NATUREZA_OPERACAO) "
       "WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA",
       nota);
}

// One title for the note's total, due the condition's days after its issue,
// numbered after the note and tied to the note and its order.
void NoteTitle(Connection& c, Args& args) {
  CheckArity(args, 4, 4, "GERA_TITULO");
  auto notas = Rows(c,
                    "SELECT CODIGO_EMPRESA, CODIGO_CLIENTE, NOTA_SAIDA, DATA_EMISSAO, "
                    "VALOR_TOTAL, SEQUENCIAL_PEDIDO FROM VORTA_MAT.NOTA_SAIDA "
                    "WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA",
                    {{"NOTA", args[0].Value}});
  if (notas.empty()) AppError("Nota fiscal de saída não encontrada!");
  const Row& n = notas[0];
  const double dias = Num(One(c,
                              "SELECT TOTAL_DIAS FROM VORTA_VEN.CONDICAO_PAGAMENTO WHERE "
                              "SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO",
                              {{"CONDICAO", args[3].Value}}));
  const double titulo = Sequence(c, "VORTA_FIN.SQ_TITULO_RECEBER");
  Exec(c,
       "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, "
       "CODIGO_CLIENTE, NUMERO_TITULO, PARCELA, DATA_EMISSAO, DATA_VENCIMENTO, "
       "DATA_VENCIMENTO_ORIGINAL, VALOR, ID_ESPECIE_COBRANCA, SITUACAO) VALUES (:T, :E, :C, "
       ":NUMERO, 1, :EMISSAO, :EMISSAO + :DIAS, :EMISSAO + :DIAS, :VALOR, :ESPECIE, 'A')",
       {{"T", Variant(titulo)},
        {"E", n[0]},
        {"C", n[1]},
        {"NUMERO", Variant(Text(n[2]) + "-1")},
        {"EMISSAO", n[3]},
        {"DIAS", Variant(dias)},
        {"VALOR", n[4]},
        {"ESPECIE", args[2].Value}});
  Exec(c,
       "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
       "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (:T, :P, :N)",
       {{"T", Variant(titulo)}, {"P", n[5]}, {"N", args[0].Value}});
}

// A note invoiced by weight weighs what its items weigh.
void NoteWeight(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CALCULA_PESO_B");
  Exec(c,
       "UPDATE VORTA_MAT.NOTA_SAIDA SET PESO_LIQUIDO = (SELECT NVL(SUM(PESO), 0) FROM "
       "VORTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA) WHERE "
       "SEQUENCIAL_NOTA_SAIDA = :NOTA",
       {{"NOTA", args[0].Value}});
}

// ---- agronomic prescriptions ------------------------------------------------

// One prescription per item of the note whose order item names a culture
// the material has a recommendation for (the first one), signed by the
// agronomist under their oldest open ART and numbered on from the highest.
// Items already prescribed are left alone.
void IssuePrescriptions(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "IMPRIME_RECEITUARIO");
  const Variant agronomo = args[0].Value;
  const Variant art = One(c,
                          "SELECT MIN(ID_AGRONOMO_ART) FROM VORTA_AGR.AGRONOMO_ART "
                          "WHERE ID_AGRONOMO = :A AND NVL(ENCERRADO, 0) = 0",
                          {{"A", agronomo}});
  if (art.IsNull()) AppError("Agrônomo sem ART em aberto.");
  const auto itens = Rows(c,
                          "SELECT I.ID_ITEM_SAIDA_PRODUTO, (SELECT MIN(R.ID_RECOMENDACAO_PRODUTO) "
                          "FROM VORTA_AGR.RECOMENDACAO_PRODUTO R WHERE R.CODIGO_MATERIAL = "
                          "PR.CODIGO_MATERIAL AND R.ID_CULTURA = IP.ID_CULTURA) RECOMENDACAO "
                          "FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.ITEM_PEDIDO IP, "
                          "VORTA_VEN.PRODUTO PR WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA "
                          "AND IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO "
                          "AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
                          "AND IP.ID_CULTURA IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
                          "VORTA_AGR.EMISSAO_RECEITUARIO E WHERE E.ID_ITEM_SAIDA_PRODUTO = "
                          "I.ID_ITEM_SAIDA_PRODUTO) ORDER BY I.ID_ITEM_SAIDA_PRODUTO",
                          {{"NOTA", args[1].Value}});
  for (const Row& item : itens) {
    if (item[1].IsNull()) continue;
    const double numero = Num(
        One(c, "SELECT NVL(MAX(NUMERO_RECEITUARIO), 0) + 1 FROM VORTA_AGR.EMISSAO_RECEITUARIO"));
    Exec(c,
         "INSERT INTO VORTA_AGR.EMISSAO_RECEITUARIO (ID_EMISSAO_RECEITUARIO, NUMERO_RECEITUARIO, "
         "ID_ITEM_SAIDA_PRODUTO, ID_RECOMENDACAO_PRODUTO, ID_AGRONOMO, ID_AGRONOMO_ART, "
         "DATA_EMISSAO) VALUES (:ID, :NUMERO, :ITEM, :RECOMENDACAO, :AGRONOMO, :ART, "
         "TRUNC(SYSDATE))",
         {{"ID", Variant(Sequence(c, "VORTA_AGR.SQ_EMISSAO_RECEITUARIO"))},
          {"NUMERO", Variant(numero)},
          {"ITEM", item[0]},
          {"RECOMENDACAO", item[1]},
          {"AGRONOMO", agronomo},
          {"ART", art}});
  }
}

// ---- freight documents ------------------------------------------------------

// A freight document for each note handed over under CLAUSULA_IN key 1 (the
// screens find a note's document by the note's key), numbered on from the
// company's highest number, pending, carrying what the generation screen
// sent, with the note as its carried note. The freight computation and the
// document's printing data are not modelled.
void GenerateFreight(Connection& c, Args& args) {
  CheckArity(args, 11, 11, "GERAR_FRETE");
  auto notas =
      Rows(c,
           "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.CODIGO_EMPRESA, NS.NOTA_SAIDA, NS.SERIE, "
           "NS.DATA_EMISSAO, NS.VALOR_TOTAL FROM VORTA_MAT.NOTA_SAIDA NS "
           "WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN "
           "WHERE CHAVE = 1) ORDER BY NS.SEQUENCIAL_NOTA_SAIDA");
  if (notas.empty()) AppError("Nenhuma nota fiscal informada para o frete!");
  for (const Row& n : notas) {
    const double id = Sequence(c, "VORTA_PEC.SQ_FRETE_CTRC");
    const Variant numero = One(c,
                               "SELECT NVL(MAX(NUMERO_CTRC), 0) + 1 FROM VORTA_PEC.FRETE_CTRC "
                               "WHERE CODIGO_EMPRESA = :EMPRESA",
                               {{"EMPRESA", n[1]}});
    Exec(c,
         "INSERT INTO VORTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, NUMERO_CTRC, "
         "CODIGO_EMPRESA, SEQUENCIAL_NOTA_SAIDA, SITUACAO, DATA_EMISSAO, "
         "ID_ENTIDADE_REMETENTE, ID_PRECO_FRETE, ID_NATUREZA_CARGA, QUEM_PAGA, OBSERVACAO, "
         "SEQUENCIAL_TRANSPORTADORA, PESO, VALOR_FRETE, TIPO_FRETE) VALUES (:ID, "
         ":NUMERO, :EMPRESA, :NOTA, 'P', TRUNC(SYSDATE), :REMETENTE, :PRECO, "
         ":NATUREZA, :QUEM_PAGA, :OBSERVACAO, :TRANSPORTADORA, :PESO, :VALOR, :TIPO)",
         {{"ID", Variant(id)},
          {"NUMERO", numero},
          {"EMPRESA", n[1]},
          {"NOTA", n[0]},
          {"REMETENTE", args[1].Value},
          {"PRECO", args[2].Value},
          {"NATUREZA", args[3].Value},
          {"QUEM_PAGA", args[4].Value},
          {"OBSERVACAO", args[5].Value},
          {"TRANSPORTADORA", args[6].Value},
          {"PESO", args[7].Value},
          {"VALOR", args[8].Value},
          {"TIPO", args[10].Value}});
    Exec(c,
         "INSERT INTO VORTA_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, MODELO_NF, "
         "NOTA_FISCAL_PROPRIA, SEQUENCIAL_NOTA_SAIDA, NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO, "
         "VALOR_TOTAL_NF) VALUES (VORTA_PEC.SQ_FRETE_CTRC_NOTA.NEXTVAL, :ID, '55', 1, :NOTA, "
         ":NUMERO, :SERIE, :EMISSAO, :VALOR)",
         {{"ID", Variant(id)},
          {"NOTA", n[0]},
          {"NUMERO", n[2]},
          {"SERIE", n[3]},
          {"EMISSAO", n[4]},
          {"VALOR", n[5]}});
  }
}

// ---- billing dates --------------------------------------------------------

bool ControlsBillingDate(Connection& c, const Variant& empresa) {
  return Num(One(c,
                 "SELECT ATIVAR_CONTROLE_DT_FATURAMENTO FROM VORTA_VEN.PARAMETROS "
                 "WHERE CODIGO_EMPRESA = :EMPRESA",
                 {{"EMPRESA", empresa}})) == 1;
}

// With the control on, the company's open billing date (the latest, should
// there be more); otherwise, or with none open, the server's date.
Variant CurrentBillingDate(Connection& c, const Variant& empresa) {
  if (ControlsBillingDate(c, empresa)) {
    Variant aberta = One(c,
                         "SELECT MAX(DATA_FATURAMENTO) FROM VORTA_FIS.CONTROLE_DATA_FATURAMENTO "
                         "WHERE CODIGO_EMPRESA = :EMPRESA AND SITUACAO = 'A'",
                         {{"EMPRESA", empresa}});
    if (!aberta.IsNull()) return Variant(TDateTime(Num(aberta)));
  }
  return Variant(TDateTime(Num(Today(c))));
}

Variant BillingDate(Connection& c, const Variant& given, const Variant& empresa) {
  if (!given.IsNull()) return Variant(TDateTime(std::floor(given.AsFloat())));
  return CurrentBillingDate(c, empresa);
}

std::string DateText(double day) { return FormatDateTime("dd/mm/yyyy", day); }

void OpenBillingDate(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "ABRIR_DATA_FATURAMENTO");
  if (args[1].Value.IsNull()) AppError("Data de Faturamento não informada!");
  const double dia = std::floor(args[1].Value.AsFloat());
  BindValues chave{{"EMPRESA", args[0].Value}, {"DATA", Variant(TDateTime(dia))}};
  const Variant aberta =
      One(c,
          "SELECT MAX(DATA_FATURAMENTO) FROM VORTA_FIS.CONTROLE_DATA_FATURAMENTO "
          "WHERE CODIGO_EMPRESA = :EMPRESA AND SITUACAO = 'A'",
          chave);
  if (!aberta.IsNull()) {
    if (Num(aberta) == dia) AppError("A Data de Faturamento " + DateText(dia) + " já está aberta!");
    AppError("A Data de Faturamento " + DateText(Num(aberta)) +
             " está aberta. Feche-a antes de abrir outra data!");
  }
  BindValues valores{chave};
  valores["USUARIO"] = Variant(c.UserName());
  if (Exec(c,
           "UPDATE VORTA_FIS.CONTROLE_DATA_FATURAMENTO SET SITUACAO = 'A', "
           "USUARIO_ABERTURA = :USUARIO, DATA_ABERTURA = SYSDATE, USUARIO_FECHAMENTO = NULL, "
           "DATA_FECHAMENTO = NULL WHERE CODIGO_EMPRESA = :EMPRESA AND DATA_FATURAMENTO = :DATA",
           valores) == 0)
    Exec(c,
         "INSERT INTO VORTA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO, "
         "CODIGO_EMPRESA, DATA_FATURAMENTO, USUARIO_ABERTURA, DATA_ABERTURA, SITUACAO) VALUES "
         "(VORTA_FIS.SQ_CONTROLE_DATA_FATURAMENTO.NEXTVAL, :EMPRESA, :DATA, :USUARIO, SYSDATE, "
         "'A')",
         valores);
}

void CloseBillingDate(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "FECHAR_DATA_FATURAMENTO");
  if (args[1].Value.IsNull()) AppError("Data de Faturamento não informada!");
  const double dia = std::floor(args[1].Value.AsFloat());
  BindValues valores{{"EMPRESA", args[0].Value},
                     {"DATA", Variant(TDateTime(dia))},
                     {"USUARIO", Variant(c.UserName())}};
  if (Exec(c,
           "UPDATE VORTA_FIS.CONTROLE_DATA_FATURAMENTO SET SITUACAO = 'F', "
           "USUARIO_FECHAMENTO = :USUARIO, DATA_FECHAMENTO = SYSDATE "
           "WHERE CODIGO_EMPRESA = :EMPRESA AND DATA_FATURAMENTO = :DATA AND SITUACAO = 'A'",
           valores) == 0)
    AppError("A Data de Faturamento " + DateText(dia) + " não está aberta!");
}

// ---- documents ------------------------------------------------------------

// The digitable lines of the romaneio's boletos go into the complementary
// information of each note's NF-e, where the note print shows them.
void UpdateDigitableLines(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "ATUALIZA_LINHA_DIGITAVEL");
  auto notas =
      Rows(c,
           "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.ID_NOTA_FISCAL FROM VORTA_MAT.NOTA_SAIDA NS, "
           "VORTA_VEN.ROMANEIO R WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO "
           "AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO "
           "AND NS.CODIGO_EMPRESA = :EMPRESA AND NS.ID_NOTA_FISCAL IS NOT NULL",
           {{"ROMANEIO", args[0].Value}, {"EMPRESA", args[1].Value}});
  for (const Row& nota : notas) {
    std::string linhas;
    for (const Row& t : Rows(c,
                             "SELECT TR.LINHA_DIGITAVEL FROM VORTA_FIN.TITULO_RECEBER TR, "
                             "VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT WHERE "
                             "RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER AND "
                             "RT.SEQUENCIAL_NOTA_SAIDA = :NOTA AND TR.LINHA_DIGITAVEL IS NOT NULL "
                             "ORDER BY TR.PARCELA, TR.SEQUENCIAL_TITULO_RECEBER",
                             {{"NOTA", nota[0]}}))
      linhas += (linhas.empty() ? "" : "; ") + Text(t[0]);
    if (linhas.empty()) continue;
    Exec(c,
         "UPDATE VORTA_NFE.NOTA_FISCAL SET INFORMACAO_COMPLEMENTAR = :TEXTO "
         "WHERE ID_NOTA_FISCAL = :NFE",
         {{"TEXTO", Variant("Linha digitável: " + linhas)}, {"NFE", nota[1]}});
  }
}

// Creates the romaneio's cargo manifest, open ("D"), with the totals of its
// notes that are not cancelled or denied.
void CreateManifest(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "FATURAR_MDFE_ROMANEIO");
  BindValues romaneio{{"ROMANEIO", args[0].Value}};
  auto r = Rows(c,
                "SELECT CODIGO_EMPRESA, PLACA_VEICULO, SQ_PRODUTO_PREDOMINANTE "
                "FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
                romaneio);
  const std::string texto = NumberText(Num(args[0].Value));
  if (r.empty()) AppError("Romaneio " + texto + " não encontrado!");
  if (!Rows(c, "SELECT 1 FROM VORTA_FIS.MDFE WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO", romaneio)
           .empty())
    AppError("O Romaneio " + texto + " já possui MDF-e!");
  auto totais = Rows(c,
                     "SELECT NVL(SUM(NS.VALOR_TOTAL), 0), NVL(SUM(NS.PESO_BRUTO), 0), COUNT(*) "
                     "FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.ROMANEIO R "
                     "WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO "
                     "AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO "
                     "AND NS.SITUACAO NOT IN ('C', 'R')",
                     romaneio);
  if (Num(totais[0][2]) == 0) AppError("O Romaneio " + texto + " não possui notas fiscais!");
  const double numero = Num(One(c,
                                "SELECT NVL(MAX(NUMERO_MDFE), 0) + 1 FROM VORTA_FIS.MDFE "
                                "WHERE CODIGO_EMPRESA = :EMPRESA",
                                {{"EMPRESA", r[0][0]}}));
  Exec(c,
       "INSERT INTO VORTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, NUMERO_MDFE, "
       "SERIE, MODELO_CODIGO_DOCUMENTO, SITUACAO_MDFE, SITUACAO_FECHAMENTO, FORMA_EMISSAO, "
       "DATA_EMISSAO, PLACA, TOTAL_VALOR_MERCADORIA_TRANSP, TOTAL_PESO_BRUTO_CARGA, "
       "SQ_PRODUTO_PREDOMINANTE) VALUES (VORTA_FIS.SQ_MDFE.NEXTVAL, :EMPRESA, :ROMANEIO, :NUMERO, "
       "'1', '58', 'D', 'A', 1, SYSDATE, :PLACA, :VALOR, :PESO, :PRODUTO)",
       {{"EMPRESA", r[0][0]},
        {"ROMANEIO", args[0].Value},
        {"NUMERO", Variant(numero)},
        {"PLACA", r[0][1]},
        {"VALOR", totais[0][0]},
        {"PESO", totais[0][1]},
        {"PRODUTO", r[0][2]}});
}

// ---- lookups ----------------------------------------------------------------

std::string Digits(const std::string& text) {
  std::string digits;
  for (char ch : text)
    if (ch >= '0' && ch <= '9') digits += ch;
  return digits;
}

// ---- freight documents ------------------------------------------------------

// The document is cancelled with who and when; a cancelled one stays as it is.
void CancelFreight(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CANCELA_FRETE");
  Exec(c,
       "UPDATE VORTA_PEC.FRETE_CTRC SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE, "
       "USUARIO_CANCELAMENTO = USER WHERE ID_FRETE_CTRC = :ID AND SITUACAO <> 'C'",
       {{"ID", args[0].Value}});
}

// Forgets the incoming note and outgoing freight note generated for the
// document and removes the titles GERA_NOTA made for it.
void UndoFreightNotes(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESFAZER_NOTA");
  Exec(c,
       "UPDATE VORTA_PEC.FRETE_CTRC SET SEQUENCIAL_NOTA_ENTRADA = NULL, "
       "SEQUENCIAL_NOTA_SAIDA_FRETE = NULL WHERE ID_FRETE_CTRC = :ID",
       {{"ID", args[0].Value}});
  const std::string titulo = "CTRC " + NumberText(Num(args[0].Value));
  Exec(c, "DELETE FROM VORTA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :T", {{"T", Variant(titulo)}});
  Exec(c, "DELETE FROM VORTA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = :T",
       {{"T", Variant(titulo)}});
}

// The document's titles, numbered "CTRC <key>" for the document's value: a
// payable one to the company's title supplier when the payable side is given
// (a cost object other than 0, a null one included, or an account other
// than 0), a receivable one when a collection kind other than 0 is given.
// The incoming note of the payable side is not modelled.
void GenerateFreightNotes(Connection& c, Args& args) {
  CheckArity(args, 10, 10, "GERA_NOTA");
  auto doc = Rows(c,
                  "SELECT F.CODIGO_EMPRESA, NVL(F.VALOR_TOTAL, 0), P.FORNECEDOR_TITULO_FRETE "
                  "FROM VORTA_PEC.FRETE_CTRC F, VORTA_VEN.PARAMETROS P "
                  "WHERE P.CODIGO_EMPRESA (+) = F.CODIGO_EMPRESA AND F.ID_FRETE_CTRC = :ID",
                  {{"ID", args[0].Value}});
  if (doc.empty()) AppError("Frete CTRC não encontrado.");
  const std::string titulo = "CTRC " + NumberText(Num(args[0].Value));
  const Variant& objetoPagar = args[1].Value;
  const bool pagar = objetoPagar.IsNull() || Num(objetoPagar) != 0 || Num(args[9].Value) != 0;
  if (pagar)
    Exec(c,
         "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
         "CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR, SITUACAO) "
         "SELECT NVL(MAX(SEQUENCIAL_TITULO_PAGAR), 0) + 1, :E, :F, :T, :V, :VALOR, 'A' "
         "FROM VORTA_FIN.TITULO_PAGAR",
         {{"E", doc[0][0]},
          {"F", doc[0][2]},
          {"T", Variant(titulo)},
          {"V", args[3].Value},
          {"VALOR", doc[0][1]}});
  const std::string especie = Text(args[5].Value);
  if (!especie.empty() && especie != "0")
    Exec(c,
         "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, "
         "NUMERO_TITULO, PARCELA, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, ID_ESPECIE_COBRANCA, "
         "SITUACAO, OBSERVACAO) VALUES (VORTA_FIN.SQ_TITULO_RECEBER.NEXTVAL, :E, :T, 1, "
         "TRUNC(SYSDATE), :V, :VALOR, :ESPECIE, 'A', :OBS)",
         {{"E", doc[0][0]},
          {"T", Variant(titulo)},
          {"V", args[6].Value},
          {"VALOR", doc[0][1]},
          {"ESPECIE", Variant(especie)},
          {"OBS", args[7].Value}});
}

// ---- weights import and the warehouse reception file -----------------------------

// An order item takes its shipped units and kilograms from its weighed lots.
void UpdateItemFromLots(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "ATUALIZA_ITEM_PEDIDO");
  Exec(c,
       "UPDATE VORTA_VEN.ITEM_PEDIDO SET "
       "QUANTIDADE_EXPEDIDO = (SELECT SUM(NVL(L.QUANTIDADE, 0)) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L "
       "WHERE L.SEQUENCIAL_ITEM_PEDIDO = :ITEM), "
       "QUANTIDADE_PESO = (SELECT SUM(NVL(L.PESO, 0)) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L "
       "WHERE L.SEQUENCIAL_ITEM_PEDIDO = :ITEM) "
       "WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM AND EXISTS (SELECT 1 FROM "
       "VORTA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = :ITEM)",
       {{"ITEM", args[0].Value}});
}

// Gross kilograms: the net ones plus the product's packaging per unit.
Variant GrossWeight(Connection& c, Args& args) {
  CheckArity(args, 4, 4, "PESO_BRUTO_PRODUTO");
  double embalagem = Num(One(c,
                             "SELECT NVL(PESO_EMBALAGEM, 0) FROM VORTA_VEN.PRODUTO "
                             "WHERE SEQUENCIAL_PRODUTO = :PRODUTO",
                             {{"PRODUTO", args[0].Value}}));
  return Variant(Num(args[1].Value) + embalagem * Num(args[3].Value));
}

const Variant& Named(const Args& args, std::string_view name) {
  static const Variant kNone;
  for (const PackageArg& a : args)
    if (a.Name == name) return a.Value;
  return kNone;
}

void Divergence(Connection& c, const Variant& romaneio, const char* tipo,
                const std::string& descricao) {
  Exec(c,
       "INSERT INTO VORTA_VEN.ROMANEIO_DIVERGENCIA (ID_ROMANEIO_DIVERGENCIA, "
       "SEQUENCIAL_ROMANEIO, TIPO, DESCRICAO) VALUES (VORTA_VEN.SQ_ROMANEIO_DIVERGENCIA.NEXTVAL, "
       ":ROMANEIO, :TIPO, :DESCRICAO)",
       {{"ROMANEIO", romaneio}, {"TIPO", Variant(tipo)}, {"DESCRICAO", Variant(descricao)}});
}

// A line: its order must be of the romaneio and carry the product
// (mandatory). The totals of an order and product: units or kilograms that
// differ from the order item are reported, not mandatory.
void ValidateReceptionFile(Connection& c, Args& args) {
  const Variant& romaneio = Named(args, "P_SEQUENCIAL_ROMANEIO");
  const Variant& pedido = Named(args, "P_SEQUENCIAL_PEDIDO");
  const std::string produto = Text(Named(args, "P_CODIGO_PRODUTO"));
  const std::string onde = Num(Named(args, "P_VALIDA_TOTAIS")) == 1
                               ? "Pedido " + NumberText(Num(pedido))
                               : "Linha " + Text(Named(args, "P_LINHA"));
  auto item = Rows(c,
                   "SELECT NVL(IP.QUANTIDADE, 0), NVL(IP.QUANTIDADE_PESO, 0) "
                   "FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR "
                   "WHERE PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO "
                   "AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO "
                   "AND PD.SEQUENCIAL_ROMANEIO = :ROMANEIO AND PD.SEQUENCIAL_PEDIDO = :PEDIDO "
                   "AND TO_CHAR(PR.CODIGO_PRODUTO) = :PRODUTO",
                   {{"ROMANEIO", romaneio}, {"PEDIDO", pedido}, {"PRODUTO", Variant(produto)}});
  if (item.empty()) {
    Divergence(c, romaneio, "O",
               onde + ": produto " + produto + " não pertence aos pedidos do romaneio.");
    return;
  }
  if (Num(Named(args, "P_VALIDA_TOTAIS")) != 1) return;
  if (Num(Named(args, "P_QUANTIDADE_EXPEDIDO")) != Num(item[0][0]))
    Divergence(c, romaneio, "A",
               onde + ": quantidade do produto " + produto + " difere da quantidade do pedido.");
}

// The file's lines become the shipped units and kilograms of the order items.
void ImportReceptionFile(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "IMPORTACAO_REMESSA");
  for (const Row& r : Rows(c,
                           "SELECT IP.SEQUENCIAL_ITEM_PEDIDO, SUM(T.QUANTIDADE), SUM(T.PESO) "
                           "FROM VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM T, VORTA_VEN.ITEM_PEDIDO IP, "
                           "VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR "
                           "WHERE PD.SEQUENCIAL_ROMANEIO = :ROMANEIO "
                           "AND PD.SEQUENCIAL_PEDIDO = TO_NUMBER(T.SEQUENCIAL_PEDIDO) "
                           "AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO "
                           "AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO "
                           "AND TO_CHAR(PR.CODIGO_PRODUTO) = T.CODIGO_PRODUTO "
                           "GROUP BY IP.SEQUENCIAL_ITEM_PEDIDO",
                           {{"ROMANEIO", args[0].Value}}))
    Exec(c,
         "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = :Q, QUANTIDADE_PESO = :P, "
         "EXPEDIDO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
         {{"Q", r[1]}, {"P", r[2]}, {"ITEM", r[0]}});
}

// Forgets the stored file, its inconsistencies and what it set on the items.
void UndoReceptionFile(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESFAZER_IMPORTACAO_REMESSA");
  BindValues romaneio{{"ROMANEIO", args[0].Value}};
  Exec(c,
       "UPDATE VORTA_VEN.ROMANEIO SET ARQUIVO_IMPORTADO = NULL "
       "WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
       romaneio);
  Exec(c, "DELETE FROM VORTA_VEN.ROMANEIO_DIVERGENCIA WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
       romaneio);
  Exec(c,
       "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = NULL, QUANTIDADE_PESO = NULL, "
       "EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM "
       "VORTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO)",
       romaneio);
}

// ---- romaneio freight -------------------------------------------------------

// Gross weight of each order of the romaneio: the item's weighed gross weight,
// else what it bills plus its packaging and tare (none for bone-in cuts).
std::vector<Row> OrderGrossWeights(Connection& c, const Variant& romaneio) {
  return Rows(c,
              "SELECT P.SEQUENCIAL_PEDIDO, NVL(P.RATEIO_FRETE, 1),\n"
              "       NVL(SUM(NVL(IP.QUANTIDADE_PESO_BRUTO, NVL(IP.QUANTIDADE_FATURAR, 0) +\n"
              "           CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0 ELSE\n"
              "             (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0) +\n"
              "              NVL(EM.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0)) *\n"
              "             NVL(IP.QUANTIDADE_FATURAR, 0) END)), 0)\n"
              "  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR,\n"
              "       VORTA_VEN.EMBALAGEM EM\n"
              " WHERE P.SEQUENCIAL_ROMANEIO = :R\n"
              "   AND IP.SEQUENCIAL_PEDIDO (+) = P.SEQUENCIAL_PEDIDO\n"
              "   AND PR.SEQUENCIAL_PRODUTO (+) = IP.SEQUENCIAL_PRODUTO\n"
              "   AND EM.ID_EMBALAGEM (+) = PR.ID_EMBALAGEM\n"
              " GROUP BY P.SEQUENCIAL_PEDIDO, P.RATEIO_FRETE\n"
              " ORDER BY P.SEQUENCIAL_PEDIDO",
              {{"R", romaneio}});
}

// Manual freight: the price per kilogram typed on the romaneio, charged to
// each order that shares the freight by its gross weight.
void FreightByHand(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CALCULAR_FRETE_MANUAL");
  const Variant romaneio = args[0].Value;
  const double preco = Num(One(c,
                               "SELECT VALOR_FRETE_TABELA FROM VORTA_VEN.ROMANEIO "
                               "WHERE SEQUENCIAL_ROMANEIO = :R",
                               {{"R", romaneio}}));
  double total = 0;
  for (const Row& pedido : OrderGrossWeights(c, romaneio)) {
    const bool rateia = Num(pedido[1]) != 0;
    const double pagar = rateia ? Cents(preco * Num(pedido[2])) : 0;
    total += pagar;
    Exec(c,
         "UPDATE VORTA_VEN.PEDIDO SET VALOR_FRETE = :PRECO, VALOR_FRETE_PAGAR = :PAGAR "
         "WHERE SEQUENCIAL_PEDIDO = :P",
         {{"PRECO", Variant(rateia ? preco : 0.0)}, {"PAGAR", Variant(pagar)}, {"P", pedido[0]}});
  }
  Exec(c, "UPDATE VORTA_VEN.ROMANEIO SET VALOR_FRETE = :T WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"T", Variant(Cents(total))}, {"R", romaneio}});
}

// Automatic freight: the table's price per kilogram over the gross weight of
// the orders that share the freight, plus unloading, toll, insurance and
// additional expenses, split by weight (the last order takes the cents left).
void FreightFromTable(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CALCULAR_FRETE_AUTOMATICO");
  const Variant romaneio = args[0].Value;
  auto r = Rows(c,
                "SELECT NVL(VALOR_FRETE_TABELA, 0), NVL(VALOR_DESCARGA, 0) + "
                "NVL(VALOR_PEDAGIO, 0) + NVL(VALOR_SEGURO, 0) + NVL(DESPESA_ADICIONAL_FRETE, 0) "
                "FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                {{"R", romaneio}});
  if (r.empty()) AppError("Romaneio não encontrado.");
  const double preco = Num(r[0][0]);
  std::vector<Row> pedidos = OrderGrossWeights(c, romaneio);
  double peso = 0;
  for (const Row& p : pedidos)
    if (Num(p[1]) != 0) peso += Num(p[2]);
  const double total = Cents(preco * peso + Num(r[0][1]));
  double restante = total;
  size_t ultimo = pedidos.size();
  for (size_t i = 0; i < pedidos.size(); ++i)
    if (Num(pedidos[i][1]) != 0) ultimo = i;
  for (size_t i = 0; i < pedidos.size(); ++i) {
    double pagar = 0;
    if (i == ultimo)
      pagar = Cents(restante);
    else if (Num(pedidos[i][1]) != 0 && peso > 0)
      pagar = Cents(total * Num(pedidos[i][2]) / peso);
    restante -= pagar;
    Exec(c, "UPDATE VORTA_VEN.PEDIDO SET VALOR_FRETE_PAGAR = :PAGAR WHERE SEQUENCIAL_PEDIDO = :P",
         {{"PAGAR", Variant(pagar)}, {"P", pedidos[i][0]}});
  }
  Exec(c, "UPDATE VORTA_VEN.ROMANEIO SET VALOR_FRETE = :T WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"T", Variant(total)}, {"R", romaneio}});
}

}  // namespace

void RegisterInvoicingPackages(PackageRegistry& registry) {
  RegisterProcedure(registry, "VORTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL",
                    [](Connection& c, Args& args) {
                      FreightByHand(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO",
                    [](Connection& c, Args& args) {
                      FreightFromTable(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_PEC.PKG_FRETE_CTRC.CANCELA_FRETE",
                    [](Connection& c, Args& args) {
                      CancelFreight(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA",
                    [](Connection& c, Args& args) {
                      UndoFreightNotes(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_PEC.PKG_FRETE_CTRC.GERA_NOTA",
                    [](Connection& c, Args& args) {
                      GenerateFreightNotes(c, args);
                      return Variant();
                    });
  // The next CT-e number of the company: one above its highest document.
  RegisterFunction(registry, "VORTA_MAT.GERAR_NUMERO_CTE", ftFloat,
                   [](Connection& c, Args& args) -> Variant {
                     CheckArity(args, 1, 1, "GERAR_NUMERO_CTE");
                     return Variant(Num(One(c,
                                            "SELECT NVL(MAX(NUMERO_CTRC), 0) FROM "
                                            "VORTA_PEC.FRETE_CTRC WHERE CODIGO_EMPRESA = :E",
                                            {{"E", args[0].Value}})) +
                                    1);
                   });
  // 1 when some account of the chart hangs under the account, else 0.
  RegisterFunction(registry, "VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", ftFloat,
                   [](Connection& c, Args& args) -> Variant {
                     CheckArity(args, 1, 1, "POSSUI_FILHOS");
                     return Variant(Num(One(c,
                                            "SELECT COUNT(*) FROM VORTA_FIS.CONTA_CONTABIL "
                                            "WHERE ID_CONTA_PAI = :C",
                                            {{"C", args[0].Value}})) > 0
                                        ? 1.0
                                        : 0.0);
                   });
  RegisterFunction(registry, "VORTA_FRO.DESCRICAO_EQUIPAMENTO", ftString,
                   [](Connection& c, Args& args) -> Variant {
                     CheckArity(args, 1, 1, "DESCRICAO_EQUIPAMENTO");
                     return One(c,
                                "SELECT DESCRICAO FROM VORTA_FRO.EQUIPAMENTO "
                                "WHERE CODIGO_EQUIPAMENTO = :CODIGO",
                                {{"CODIGO", args[0].Value}});
                   });
  RegisterProcedure(registry, "VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO",
                    [](Connection& c, Args& args) {
                      Invoice(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_VAZODAZO",
                    [](Connection& c, Args& args) {
                      InvoiceDistribution(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO",
                    [](Connection& c, Args& args) {
                      InvoiceInAdvance(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO",
                    [](Connection& c, Args& args) {
                      UndoInvoice(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO",
                    [](Connection& c, Args& args) {
                      NoteTaxes(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_VEN.PKG_NOTA_SAIDA.GERA_TITULO",
                    [](Connection& c, Args& args) {
                      NoteTitle(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B",
                    [](Connection& c, Args& args) {
                      NoteWeight(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_PEC.PKG_FRETE_CTRC.GERAR_FRETE",
                    [](Connection& c, Args& args) {
                      GenerateFreight(c, args);
                      return Variant();
                    });
  RegisterFunction(registry, "VORTA_MAT.GERAR_NUMERO_NFE", ftFloat, NextNfeNumber);
  // Notes not cancelled nor denied, and orders, of a romaneio.
  RegisterFunction(registry, "VORTA_VEN.QUANTIDADE_NOTAS_ROMANEIO", ftFloat,
                   [](Connection& c, Args& args) -> Variant {
                     CheckArity(args, 1, 1, "QUANTIDADE_NOTAS_ROMANEIO");
                     return One(c,
                                "SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA WHERE "
                                "SEQUENCIAL_ROMANEIO = :ROMANEIO AND NVL(SITUACAO, 'G') NOT IN "
                                "('C', 'R')",
                                {{"ROMANEIO", args[0].Value}});
                   });
  RegisterFunction(registry, "VORTA_VEN.QUANTIDADE_PEDIDOS_ROMANEIO", ftFloat,
                   [](Connection& c, Args& args) -> Variant {
                     CheckArity(args, 1, 1, "QUANTIDADE_PEDIDOS_ROMANEIO");
                     return One(c,
                                "SELECT COUNT(*) FROM VORTA_VEN.PEDIDO WHERE "
                                "SEQUENCIAL_ROMANEIO = :ROMANEIO",
                                {{"ROMANEIO", args[0].Value}});
                   });
  RegisterProcedure(registry, "VORTA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA",
                    [](Connection& c, Args& args) {
                      CancelNote(c, args);
                      return Variant();
                    });
  RegisterFunction(registry, "VORTA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO", ftDateTime,
                   [](Connection& c, Args& args) {
                     CheckArity(args, 1, 1, "DATA_FATURAMENTO");
                     return CurrentBillingDate(c, args[0].Value);
                   });
  RegisterProcedure(registry, "VORTA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO",
                    [](Connection& c, Args& args) {
                      OpenBillingDate(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO",
                    [](Connection& c, Args& args) {
                      CloseBillingDate(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL",
                    [](Connection& c, Args& args) {
                      UpdateDigitableLines(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO",
                    [](Connection& c, Args& args) {
                      CreateManifest(c, args);
                      return Variant();
                    });

  RegisterFunction(registry, "VORTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE", ftString,
                   [](Connection& c, Args& args) -> Variant {
                     CheckArity(args, 2, 2, "RETORNA_NOME_CLIENTE");
                     auto rows = Rows(c,
                                      "SELECT C.RAZAO_SOCIAL, C.NOME_FANTAZIA, P.TIPO_NOME_CLIENTE "
                                      "FROM VORTA_FIN.CLIENTE C, VORTA_VEN.PARAMETROS P "
                                      "WHERE P.CODIGO_EMPRESA (+) = :EMPRESA "
                                      "AND C.CODIGO_CLIENTE = :CLIENTE",
                                      {{"CLIENTE", args[0].Value}, {"EMPRESA", args[1].Value}});
                     if (rows.empty()) return Variant();
                     const Row& r = rows[0];
                     if (Text(r[2]) == "R" || Text(r[1]).empty()) return r[0];
                     return r[1];
                   });

  RegisterFunction(registry, "VORTA_FIN.PKG_CLIENTE.LIMITE_CREDITO", ftFloat,
                   [](Connection& c, Args& args) -> Variant {
                     CheckArity(args, 1, 1, "LIMITE_CREDITO");
                     return Variant(ClientCredit(c, args[0].Value));
                   });
  RegisterFunction(registry, "VORTA_FIN.PKG_CLIENTE.VALOR_DEBITO", ftFloat,
                   [](Connection& c, Args& args) -> Variant {
                     CheckArity(args, 1, 1, "VALOR_DEBITO");
                     return Variant(ClientDebt(c, args[0].Value));
                   });
  RegisterFunction(registry, "VORTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES", ftFloat,
                   [](Connection& c, Args& args) -> Variant {
                     CheckArity(args, 3, 3, "PEDIDOS_PENDENTES");
                     return Variant(PendingOrders(c, args[0].Value));
                   });
  // The net weight plus the packaging of the boxes (the pieces are not read).
  RegisterFunction(registry, "VORTA_VEN.PESO_BRUTO_PRODUTO", ftFloat,
                   [](Connection& c, Args& args) -> Variant {
                     CheckArity(args, 4, 4, "PESO_BRUTO_PRODUTO");
                     double embalagem = Num(One(c,
                                                "SELECT PESO_EMBALAGEM FROM VORTA_VEN.PRODUTO "
                                                "WHERE SEQUENCIAL_PRODUTO = :PRODUTO",
                                                {{"PRODUTO", args[0].Value}}));
                     return Variant(Num(args[1].Value) + Num(args[3].Value) * embalagem);
                   });
  // Writes the client's credit as computed now as its latest replicated row
  // and answers 1 in P_ATUALIZOU.
  RegisterProcedure(registry, "VORTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE",
                    [](Connection& c, Args& args) {
                      CheckArity(args, 3, 3, "ATUALIZA_HIST_CREDITO_CLIENTE");
                      const Variant& cliente = args[0].Value;
                      double credito = ClientCredit(c, cliente);
                      double debito = ClientDebt(c, cliente);
                      double pendentes = PendingOrders(c, cliente);
                      Exec(c,
                           "INSERT INTO VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL "
                           "(ID_HISTORICO_LIMITE_CREDITO, CODIGO_CLIENTE, CODIGO_EMPRESA, "
                           "DATA_ATUALIZACAO, VALOR_CREDITO_TOTAL, VALOR_DEBITO_FINANCEIRO, "
                           "VALOR_DEBITO_PEDIDOS_PENDENTES, VALOR_DEBITO_TOTAL, VALOR_DISPONIVEL, "
                           "OBSERVACAO_ATUALIZACAO, SITUACAO_ATUALIZACAO) VALUES "
                           "(VORTA_VEN.SQ_HISTORICO_LIMITE_CREDITO_RPL.NEXTVAL, :CLIENTE, "
                           ":EMPRESA, SYSDATE, :CREDITO, :DEBITO, :PENDENTES, :TOTAL, :DISPONIVEL, "
                           "'LIMITE ATUALIZADO', 1)",
                           {{"CLIENTE", cliente},
                            {"EMPRESA", args[1].Value},
                            {"CREDITO", Variant(credito)},
                            {"DEBITO", Variant(debito)},
                            {"PENDENTES", Variant(pendentes)},
                            {"TOTAL", Variant(debito + pendentes)},
                            {"DISPONIVEL", Variant(credito - debito - pendentes)}});
                      args[2].Value = Variant(1);
                      return Variant();
                    });

  RegisterFunction(registry, "VORTA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR", ftFloat,
                   [](Connection& c, Args& args) -> Variant {
                     CheckArity(args, 5, 5, "LIBERACAOVENCIMENTOPAGAR");
                     if (args[4].Value.IsNull()) return Variant(0);
                     auto rows = Rows(
                         c,
                         "SELECT 1 FROM VORTA_FIN.LIBERACAO_VENCIMENTO_PAGAR "
                         "WHERE CODIGO_EMPRESA = :EMPRESA AND CODIGO_FORNECEDOR = :FORNECEDOR "
                         "AND NUMERO_TITULO = :TITULO AND USUARIO_LIBERADO = :USUARIO "
                         "AND TRUNC(DATA_VENCIMENTO) = :VENCIMENTO",
                         {{"EMPRESA", args[0].Value},
                          {"FORNECEDOR", args[1].Value},
                          {"TITULO", Variant(Text(args[2].Value))},
                          {"USUARIO", Variant(Text(args[3].Value))},
                          {"VENCIMENTO", Variant(TDateTime(std::floor(args[4].Value.AsFloat())))}});
                     return Variant(rows.empty() ? 0 : 1);
                   });

  // Title number, separator and instalment; a format of zeros pads the
  // instalment to its length ("00": 1 -> "01").
  RegisterFunction(registry, "VORTA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER", ftString,
                   [](Connection&, Args& args) -> Variant {
                     CheckArity(args, 5, 5, "FORMATANUMEROTITULORECEBER");
                     std::string numero = Text(args[1].Value);
                     if (numero.empty()) return Variant();
                     if (args[2].Value.IsNull()) return Variant(numero);
                     std::string parcela = NumberText(Num(args[2].Value));
                     const std::string formato = Text(args[4].Value);
                     if (!formato.empty() && formato.find_first_not_of('0') == std::string::npos &&
                         parcela.size() < formato.size())
                       parcela.insert(0, formato.size() - parcela.size(), '0');
                     return Variant(numero + Text(args[3].Value) + parcela);
                   });

  RegisterFunction(registry, "VORTA.PERMISSAO_EMPRESA", ftFloat,
                   [](Connection&, Args& args) -> Variant {
                     CheckArity(args, 1, 1, "PERMISSAO_EMPRESA");
                     return Variant(1);
                   });
  RegisterFunction(registry, "VORTA.SO_NUMERO", ftString, [](Connection&, Args& args) -> Variant {
    CheckArity(args, 1, 1, "SO_NUMERO");
    if (args[0].Value.IsNull()) return Variant();
    std::string digits = Digits(args[0].Value.AsString());
    return digits.empty() ? Variant() : Variant(digits);
  });
  RegisterFunction(registry, "VORTA_VEN.CODIGO_NATUREZA", ftString,
                   [](Connection& c, Args& args) -> Variant {
                     CheckArity(args, 1, 1, "CODIGO_NATUREZA");
                     return One(c,
                                "SELECT CODIGO_NATUREZA_OPERACAO FROM VORTA_MAT.NOTA_SAIDA "
                                "WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA",
                                {{"NOTA", args[0].Value}});
                   });
  RegisterFunction(registry, "VORTA_VEN.DESCRICAO_NATUREZA", ftString,
                   [](Connection& c, Args& args) -> Variant {
                     CheckArity(args, 1, 1, "DESCRICAO_NATUREZA");
                     return One(c,
                                "SELECT N.DESCRICAO FROM VORTA_MAT.NOTA_SAIDA NS, "
                                "VORTA_MAT.NATUREZA_OPERACAO N WHERE N.CODIGO_NATUREZA_OPERACAO = "
                                "NS.CODIGO_NATUREZA_OPERACAO AND NS.SEQUENCIAL_NOTA_SAIDA = :NOTA",
                                {{"NOTA", args[0].Value}});
                   });
  RegisterFunction(
      registry, "VORTA_VEN.CONCATENA_ROMANEIO", ftString, [](Connection& c, Args& args) -> Variant {
        CheckArity(args, 1, 1, "CONCATENA_ROMANEIO");
        std::string lista;
        for (const Row& r : Rows(c,
                                 "SELECT SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO "
                                 "WHERE ID_PESAGEM = :PESAGEM ORDER BY SEQUENCIAL_ROMANEIO",
                                 {{"PESAGEM", args[0].Value}}))
          lista += (lista.empty() ? "" : ", ") + NumberText(Num(r[0]));
        return lista.empty() ? Variant() : Variant(lista);
      });
  RegisterFunction(registry, "VORTA_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES", ftString,
                   [](Connection& c, Args& args) -> Variant {
                     CheckArity(args, 2, 2, "VOLUMES");
                     double lotes = Num(One(c,
                                            "SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO_LOTE "
                                            "WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
                                            {{"ITEM", args[0].Value}}));
                     if (lotes == 0) return Variant();
                     return Variant(NumberText(lotes) + " VOLUME(S)");
                   });
  RegisterFunction(registry, "VORTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE", ftFloat,
                   [](Connection& c, Args& args) -> Variant {
                     CheckArity(args, 1, 1, "SALDO_PEDIDO_CTE");
                     return Variant(Num(One(c,
                                            "SELECT NVL(SALDO, 0) FROM VORTA_FIS.CTE_PEDIDO "
                                            "WHERE ID_CTE_PEDIDO = :PEDIDO",
                                            {{"PEDIDO", args[0].Value}})));
                   });
  RegisterProcedure(registry, "VORTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO",
                    [](Connection& c, Args& args) {
                      UpdateItemFromLots(c, args);
                      return Variant();
                    });
  RegisterFunction(registry, "VORTA_VEN.PESO_BRUTO_PRODUTO", ftFloat, GrossWeight);
  RegisterProcedure(registry, "VORTA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA",
                    [](Connection& c, Args& args) {
                      ValidateReceptionFile(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA",
                    [](Connection& c, Args& args) {
                      ImportReceptionFile(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_VEN.PKG_ROMANEIO.DESFAZER_IMPORTACAO_REMESSA",
                    [](Connection& c, Args& args) {
                      UndoReceptionFile(c, args);
                      return Variant();
                    });
  RegisterProcedure(registry, "VORTA_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO",
                    [](Connection& c, Args& args) {
                      IssuePrescriptions(c, args);
                      return Variant();
                    });
}

}  // namespace vorta
