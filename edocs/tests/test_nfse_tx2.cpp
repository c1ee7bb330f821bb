// A service note written as the manager's RPS text.
#include <gtest/gtest.h>

#include <algorithm>

#include "edocs/console/U_eDoc.h"
#include "edocs/nfse/NFSeTX2.h"
#include "edocs/tests/NFSeTest.h"

namespace vorta {
namespace {

// Calls the RPS writer directly, without the page or the manager, and compares the lines it leaves
// on the note. Texto runs it for note 900 on the current rows, so a test changes the database and
// calls Texto again to see the effect. Two layouts are covered: the general one, and the one
// written when the company's town is Tarvelo, with separate blocks for invoices and services. The
// console form exists because the writer is constructed on it.
class NFSeTX2 : public NFSeTest {
 protected:
  NFSeTX2() {
    console = make<TF_eDoc>(&Application(), "F_eDoc");
    F_eDoc = console;
  }
  std::vector<std::string> Texto() {
    // Only the id is filled in by the test; the values in the text have to come from the database
    // rows.
    TNFe nota;
    nota.id_nota = 900;
    TNFSeTX2(*console).gerarNFSe(nota);
    return nota.NFe;
  }
  // Compares whole lines, so a field with the right name and another value does not count as
  // present.
  static bool Tem(const std::vector<std::string>& t, const std::string& linha) {
    return std::find(t.begin(), t.end(), linha) != t.end();
  }
  TF_eDoc* console = nullptr;
};

TEST_F(NFSeTX2, RPSGeralComTomadorImpostosEDadosDeImpressao) {
  // The vectors are compared in full, which fixes the order of the lines as well as their values.
  // Note that the last field names are in mixed case, unlike the rest.
  const std::vector<std::string> esperado = {
      "INCLUIRRPS",
      "NUMERORPS=55",
      "SERIERPS=A1",
      "DATAEMISSAO=2024-03-15",
      "TIPOTRIBUTACAO=6",
      "CODIGOCIDADEPRESTACAO=3170107",
      "RAZAOSOCIALTOMADOR=ACOUGUE BOI BOM LTDA",
      "ENDERECOTOMADOR=RUA DAS CARNES",
      "NUMEROTOMADOR=45",
      "DESCRICAOCIDADETOMADOR=SAO PAULO",
      "CODIGOCIDADETOMADOR=3550308",
      "UFTOMADOR=SP",
      "PAISTOMADOR=BRASIL",
      "TELEFONETOMADOR=1144445555",
      "CEPTOMADOR=01001000",
      "BAIRROTOMADOR=CENTRO",
      "CPFCNPJTOMADOR=33444555000181",
      "INSCRICAOESTADUALTOMADOR=111222333444",
      "INSCRICAOMUNICIPALPRESTADOR=98765",
      "RAZAOSOCIALPRESTADOR=FRIGORIFICO MODELO LTDA",
      "CODIGOTRIBUTACAOMUNICIPIO=0107",
      "INSCRICAOMUNICIPALTOMADOR=4455",
      "VALORPIS=9.75",
      "VALORCOFINS=45.00",
      "VALORCSLL=15.00",
      "VALORIR=22.50",
      "VALORINSS=0.00",
      "QUANTIDADESERVICOS=15",
      "DISCRIMINACAOSERVICO=DESOSSA DE CARCACA",
      "VALORUNITARIOSERVICO=100.00",
      "ALIQUOTAISS=5.00",
      "ISSRETIDO=2",
      "IDINTEGRACAO=900",
      "DADOSIMPRESSAO=NumeroFatura=55-1|ValorTotalLiquido=1500.50|DataVencimentoFatura=14/04/"
      "2024|ValorExtenso=Hum mil e quinhentos reais e cinquenta "
      "centavos|EndCobranca=RUA DAS CARNES, 45 - CENTRO - SAO PAULO/SP|Observacao=Desossa do "
      "lote 12",
      "EmailDestinatario=fiscal@boibom.com.br",
      "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 55",
      "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ",
      "SALVARRPS"};
  EXPECT_EQ(Texto(), esperado);
  // The text stays on the note.
  EXPECT_EQ(Coluna(900, "ARQUIVO_TX2").AsString().rfind("INCLUIRRPS\r\nNUMERORPS=55\r\n", 0), 0u);

  // In homologation the provider is registration 555555; without titles
  // the print data is a blank.
  db.exec("UPDATE VORTA_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 2");
  // Only the links between notes and titles are deleted; the titles stay in their table but no
  // longer belong to the note.
  db.exec("DELETE FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER");
  const auto homologacao = Texto();
  EXPECT_TRUE(Tem(homologacao, "INSCRICAOMUNICIPALPRESTADOR=555555"));
  // Without titles the part before the first bar is blank, yet the observation still follows it.
  EXPECT_TRUE(Tem(homologacao, "DADOSIMPRESSAO=|Observacao=Desossa do lote 12"));
}

// The provider's town is the one of the company's postcode; the bills go to
// the client's billing address when it has one.
TEST_F(NFSeTX2, CidadeDoCepDaEmpresaEEnderecoDeCobrancaDoCliente) {
  // The two towns separate the lookups: the company's town name matches UBERABA, 3170107, while
  // its postcode leads to DELTA, 3121258. Only a lookup by postcode gives the code expected below.
  db.exec(
      "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES "
      "(81, 'UBERABA', 'MG', 3170107), (82, 'DELTA', 'MG', 3121258)");
  db.exec("INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('38108-000', 82)");
  db.exec("UPDATE VORTA_FIS.EMPRESA SET CEP = '38108-000'");
  db.exec(
      "UPDATE VORTA_FIN.CLIENTE SET ENDERECO_COBRANCA = 'CAIXA POSTAL 120 - SAO PAULO/SP' "
      "WHERE CODIGO_CLIENTE = 10");
  const auto texto = Texto();
  EXPECT_TRUE(Tem(texto, "CODIGOCIDADEPRESTACAO=3121258"));
  // The print data is one long line, so it is found by its prefix and then searched for the single
  // part that matters.
  const auto dados = std::find_if(texto.begin(), texto.end(), [](const std::string& l) {
    return l.rfind("DADOSIMPRESSAO=", 0) == 0;
  });
  // Stops before the iterator is dereferenced when no such line exists.
  ASSERT_NE(dados, texto.end());
  EXPECT_NE(dados->find("|EndCobranca=CAIXA POSTAL 120 - SAO PAULO/SP|"), std::string::npos)
      << *dados;

  db.exec("UPDATE VORTA_FIS.EMPRESA SET CIDADE = 'Tarvelo'");
  // In this town's layout the code appears under CODIGOCIDADE instead of CODIGOCIDADEPRESTACAO,
  // still taken from the postcode.
  EXPECT_TRUE(Tem(Texto(), "CODIGOCIDADE=3121258"));
}

TEST_F(NFSeTX2, MunicipioProprioTemFaturasSoComMaisDeUmTituloEItensDeServico) {
  db.exec("UPDATE VORTA_FIS.EMPRESA SET CIDADE = 'Tarvelo'");
  auto texto = Texto();
  // The note has one title at this point, and a single title produces no invoice block.
  EXPECT_FALSE(Tem(texto, "INCLUIRFATURA"));
  EXPECT_TRUE(Tem(texto, "EMAILTOMADOR=financeiro@frigorifico.com.br"));
  EXPECT_TRUE(Tem(texto, "TPPESSOA=J"));
  EXPECT_TRUE(Tem(texto, "TRIBUTADONOMUNICIPIO=True"));
  const std::vector<std::string> servico = {
      "INCLUIRSERVICO",      "QUANTIDADE=10.00",     "DESCRICAO=DESOSSA DE CARCACA",
      "CODATIVIDADE=0107",   "VALORUNITARIO=100.00", "ALIQUOTA=5.00",
      "IMPOSTORETIDO=False", "SALVARSERVICO"};
  // std::search wants the eight lines next to each other and in this order, so a stray line inside
  // the block fails the check.
  EXPECT_NE(std::search(texto.begin(), texto.end(), servico.begin(), servico.end()), texto.end());
  // Each of the note's two service items gets a block of its own.
  EXPECT_EQ(std::count(texto.begin(), texto.end(), std::string("INCLUIRSERVICO")), 2);

  // The due date is a day number counted from 30/12/1899: 45426 is 14/05/2024, the date expected
  // in the second invoice block.
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, NUMERO_TITULO, DATA_VENCIMENTO, VALOR) VALUES (72, 1, 10, '55-2', "
      "45426, 500)");
  // The title counts for the note only through this link to sale row 900.
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_NOTA_SAIDA) VALUES (72, 900)");
  texto = Texto();
  // The sequence starts at SALVARRPS and ends at INCLUIRSERVICO, so it also fixes the place of the
  // invoices: after the RPS is closed and before the first service.
  const std::vector<std::string> faturas = {"SALVARRPS",
                                            "INCLUIRFATURA",
                                            "NumFatura=55-1",
                                            "VencimentoFatura=14/04/2024",
                                            "ValorFatura=1500.50",
                                            "SALVARFATURA",
                                            "INCLUIRFATURA",
                                            "NumFatura=55-2",
                                            "VencimentoFatura=14/05/2024",
                                            "ValorFatura=500.00",
                                            "SALVARFATURA",
                                            "INCLUIRSERVICO"};
  EXPECT_NE(std::search(texto.begin(), texto.end(), faturas.begin(), faturas.end()), texto.end());
  // With two titles the total is their sum, 1500.50 + 500.00 = 2000.50, the number is the last
  // title's, 55-2, and the word Parcelado replaces the due date.
  EXPECT_TRUE(Tem(texto,
                  "DADOSIMPRESSAO=NumeroFatura=55-2|ValorTotalLiquido=2000.50|"
                  "DataVencimentoFatura=Parcelado|ValorExtenso=Dois "
                  "mil reais e cinquenta centavos|EndCobranca=RUA DAS CARNES, 45 - CENTRO "
                  "- SAO PAULO/SP"));
}

}  // namespace
}  // namespace vorta
