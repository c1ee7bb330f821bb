/*
 * Fills the test database with one consistent set of master rows and catches the programs that
 * boleto printing would start. The constructor sets up the recorder and the rows, tests then add
 * titles with Titulo, choose them with Lista and run a generator, and the remaining helpers read
 * back what was stored, printed or opened. Titles refer to the keys inserted here, so a changed
 * key must change in both places.
 */
#include "finance/boletos/tests/BoletoTest.h"

#include "frame/RotinasClausulaIn.h"
#include "platform/core/Format.h"

namespace vorta {

BoletoTest::BoletoTest() {
  Shell::SetRunner(&shell);
  // These two command names are what Impressos and Abertos look for in the recorded calls, so they
  // must match there.
  Shell::SetOpener({"abrir"});
  Shell::SetPrintCommand({"imprimir"});
  db.exec("INSERT INTO VORTA.CONFIG_VORTA (CALCULO_FATURAMENTO) VALUES ('METODO_A')");
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ, CGC, ENDERECO, NUMERO, "
      "BAIRRO, CIDADE, UF, CEP) VALUES (1, 'FRIGORIFICO MODELO LTDA', '11222333000181', "
      "'11.222.333/0001-81', 'RUA DO ABATE', '100', 'CENTRO', 'BARRETOS', 'SP', '14780000')");
  db.exec("INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
  db.exec(
      "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, DESCONTO_ABATIMENTO_BOLETO) VALUES (1, 0)");
  db.exec(
      "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, ENDERECO, "
      "NUMERO, BAIRRO, CIDADE, UF, CEP, TIPO_PESSOA) VALUES (10, 500, 'ACOUGUE BOA CARNE LTDA', "
      "'44.555.666/0001-99', 'AV BRASIL', '200', 'JARDIM', 'RIBEIRAO PRETO', 'SP', '14000-000', 'J')");
  db.exec(
      "INSERT INTO VORTA_FIN.CARTEIRA (CODIGO_CARTEIRA, CARTEIRA_IMPRESSAO, ESPECIE_BOLETO, "
      "DIAS_PROTESTO) VALUES ('09', '09', 'DM', 0)");
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_CARTEIRA, "
      "CODIGO_BANCO, MULTA) VALUES (7, 'BOLETO BRADESCO', 'CO', '09', 237, 2)");
  // The bank names account 31, which is inserted further down, and the account names the bank
  // back; changing either key means changing both rows.
  db.exec(
      "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE, "
      "TIPO_NUMERACAO_BOLETO, LOCAL_PAGAMENTO) VALUES (237, 'BRADESCO', 31, 'C', "
      "'PAGÁVEL PREFERENCIALMENTE NA REDE BRADESCO')");
  db.exec(
      "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, DIGITO, "
      "NOME) VALUES (3, 237, '1234', '5', 'CENTRO')");
  db.exec(
      "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
      "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, NUMERO_BOLETO, "
      "CODIGO_CEDENTE, DIGITO_CEDENTE, ACEITE_COBRANCA) VALUES (31, 237, 3, 1, '0012345', '6', "
      "'FRIGORIFICO MODELO - COBRANCA', 0, '12345', '6', 'N')");
}

// The runner points at a member of this fixture, so it is cleared before that member is destroyed;
// otherwise Shell would keep a dangling pointer into the next test.
BoletoTest::~BoletoTest() {
  Shell::SetRunner(nullptr);
  Shell::SetOpener({});
  Shell::SetPrintCommand({});
}

void BoletoTest::Titulo(int chave,
                        const std::vector<std::pair<std::string, std::string>>& colunas) {
  // Issue date 45366 is ten days before kVencimento, so 15/03/2024. Key 5 gets the number NF5-1.
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, "
      "CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO, PARCELA, DATA_EMISSAO, "
      "DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, ID_ESPECIE_COBRANCA, CODIGO_BANCO, "
      "SEQUENCIAL_CONTA_CORRENTE, MULTA) VALUES (:T, 1, 1, 10, :N, 1, 45366, :V, :V, 150, 7, 237, "
      "31, 2)",
      {{"T", Variant(chave)},
       {"N", Variant("NF" + std::to_string(chave) + "-1")},
       {"V", Variant(kVencimento)}});
  // Values are pasted into the SQL as written, so a text needs its own quotes, as in "'N'", while
  // 150 or NULL goes bare. If a column is given twice, the last value stays.
  for (const auto& [coluna, valor] : colunas)
    db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET " + coluna + " = " + valor +
                " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
            {{"T", Variant(chave)}});
}

void BoletoTest::Lista(const std::vector<int>& titulos) {
  // Clearing first makes a second call replace the list instead of adding to it.
  LimpaClausulaIn(10);
  for (int t : titulos) InsereClausulaIn(10, Variant(t));
}

Owned<TF_eDocImpressaoBoleto> BoletoTest::Gerador(bool lote) {
  Owned<TF_eDocImpressaoBoleto> g = Create<TF_eDocImpressaoBoleto>();
  g->ImpressaoBoletoPelaTelaTituloReceber = lote;
  return g;
}

// Sorts by the row's own key, newest first, because a title can have several stored boletos.
std::string BoletoTest::BoletoGuardado(int titulo) {
  const Variant v = db.value(
      "SELECT BOLETO_IMPRESSO FROM VORTA_FIN.TITULO_RECEBER_BOLETO WHERE "
      "SEQUENCIAL_TITULO_RECEBER = :T ORDER BY ID_TITULO_RECEBER_BOLETO DESC",
      {{"T", Variant(titulo)}});
  const Bytes b = v.AsBytes();
  return std::string(b.begin(), b.end());
}

namespace {
std::vector<std::string> Chamadas(const ShellRecorder& s, const std::string& programa) {
  std::vector<std::string> r;
  // Keeps the order of the calls and takes the last argument of each as the file, since the
  // configured command comes first.
  for (const auto& argv : s.Calls)
    if (!argv.empty() && argv[0] == programa) r.push_back(argv.back());
  return r;
}
}  // namespace

std::vector<std::string> BoletoTest::Impressos() const { return Chamadas(shell, "imprimir"); }
std::vector<std::string> BoletoTest::Abertos() const { return Chamadas(shell, "abrir"); }

}  // namespace vorta
