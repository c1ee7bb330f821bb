// The NF-e text file of invoiced notes: the file byte for byte, its stored
// copies, the notes that make no text and the run's failures.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "edocs/nfe_text/U_NFe.h"
#include "edocs/nfe_text/U_NFe_Msg.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/RotinasBD.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

namespace fs = std::filesystem;

class TextoNFeArquivo : public EdocsTest {
 protected:
  TextoNFeArquivo() {
    pasta = fs::temp_directory_path() /
            ("nfe_texto_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    for (const char* sql : {
             "UPDATE VORTA_MAT.ESTADO SET CODIGO_IBGE = 31 WHERE UF = 'MG'",
             "UPDATE VORTA_MAT.ESTADO SET CODIGO_IBGE = 35 WHERE UF = 'SP'",
             "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
             "VALUES (1, 'UBERABA', 'MG', 3170107)",
             "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
             "VALUES (2, 'SÃO PAULO', 'SP', 3550308)",
             "INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('38000-000', 1)",
             "INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('01001-000', 2)",
             "UPDATE VORTA_FIN.CLIENTE SET CGC = '33.444.555/0001-81', TIPO_PESSOA = 'J', "
             "INSCRICAO_ESTADUAL = '111.222.333.444', ENDERECO = 'RUA DAS CARNES', "
             "BAIRRO = 'CENTRO', CIDADE = 'SAO PAULO', UF = 'SP', CEP = '01001-000', "
             "TELEFONE = '(11) 4444-5555'",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES "
             "(6101, 'VENDA DE PRODUCAO DO ESTABELECIMENTO')",
         })
      db.exec(sql);
    ParametroVendas("TIPO_EMISSOR", "2");
    ParametroVendas("IDENTIFICACAO_AMBIENTE_NFE", "2");
    ParametroVendas("VERSAO_PROCESSO_EMISSAO_NFE", "'2.0.1'");
    ParametroVendas("EXIBE_PESO_NFE_SAIDA", "1");
    db.exec("UPDATE VORTA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = :P",
            {{"P", Variant(pasta.string())}});
  }
  ~TextoNFeArquivo() override { fs::remove_all(pasta); }

  // Invoices romaneio `numero` and gives its notes what the text reads:
  // operation 6101 on the items and one ICMS line each.
  std::vector<double> NotasDoRomaneio(int numero, int pedidos) {
    Fatura(numero, pedidos);
    std::vector<double> chaves;
    for (const auto& l : db.exec("SELECT SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE "
                                 "SEQUENCIAL_ROMANEIO = :R ORDER BY SEQUENCIAL_NOTA_SAIDA",
                                 {{"R", Variant(numero)}})
                             .Rows)
      chaves.push_back(l[0].AsFloat());
    for (double c : chaves) {
      db.exec(
          "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_NATUREZA_OPERACAO = 6101, "
          "CODIGO_SITUACAO_TRIBUTARIA = '000', ALIQUOTA_ICMS = 12 "
          "WHERE SEQUENCIAL_NOTA_SAIDA = :N",
          {{"N", Variant(c)}});
      db.exec(
          "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
          "CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
          "VALOR_IMPOSTO) VALUES (:N, 6101, 1, 1, 250, 12, 30)",
          {{"N", Variant(c)}});
    }
    return chaves;
  }

  // Runs the generator as the invoicing screen does.
  std::string Gera(const std::vector<double>& chaves, double nfini) {
    Owned<TF_NFe> f(make<TF_NFe>(&Application(), "F_NFe"));
    f->gerarNFe(chaves, static_cast<int>(chaves.size()), "F", nfini, 1);
    return f->ArquivoGerado;
  }

  static std::string Le(const fs::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  fs::path pasta;
};

// Two notes of one shipment in homologation, numbered from 500: the first
// with an accented, quoted client and texts past their widths, instalments
// and a carrier; the second with a reduced ICMS base, PIS and COFINS by
// rate, IPI and no carrier or instalments.
TEST_F(TextoNFeArquivo, TwoNotesOfAShipmentMakeOneFileByteForByte) {
  std::vector<double> chaves = NotasDoRomaneio(1, 2);
  const std::string longo(300, 'x');
  for (const char* sql : {
           "UPDATE VORTA.CONFIG_VORTA SET RECUPERA_IPI = 1",
           "UPDATE VORTA_VEN.PARAMETROS SET CASA_DECIMAL_PESO_NFE = 2",
           // PIS and COFINS debited on the second note.
           "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
           "CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
           "VALOR_IMPOSTO, OBSERVACAO) SELECT MAX(SEQUENCIAL_NOTA_SAIDA), 6101, 3, 1, 250, 1.65, "
           "4.13, 'PIS SOBRE FATURAMENTO MENSAL' FROM VORTA_MAT.NOTA_SAIDA",
           "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
           "CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
           "VALOR_IMPOSTO) SELECT MAX(SEQUENCIAL_NOTA_SAIDA), 6101.1, 4, 1, 1250, 7.6, 19 FROM "
           "VORTA_MAT.NOTA_SAIDA",
           // The first note's own instalments; the second has none.
           "DELETE FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER",
           "DELETE FROM VORTA_FIN.TITULO_RECEBER",
           "UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = 'AÇOUGUE \"BOI\" BOM Ü LTDA'",
           "UPDATE VORTA_MAT.NATUREZA_OPERACAO SET NOME = 'VENDA DE PRODUCAO DO "
           "ESTABELECIMENTO COM UM NOME QUE PASSA DOS SESSENTA CARACTERES'",
           "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) VALUES "
           "(7, 'REPRESENTANTE')",
           "UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 7",
           "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
           "DATA_EMISSAO, DATA_VENCIMENTO, VALOR, PERCENTUAL_DESCONTO) VALUES "
           "(1, '000500-1', 45366, 45396, 125, 1)",
           "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
           "DATA_EMISSAO, DATA_VENCIMENTO, VALOR, PERCENTUAL_DESCONTO) VALUES "
           "(2, '000500-2', 45366, 45426, 125, 1)",
       })
    db.exec(sql);
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES = :O, OBSERVACOES_CORPO = 'Entregar "
      "na doca 3', QUANTIDADE_VOLUMES = 4, ESPECIE_VOLUMES = 'CAIXA', PESO_LIQUIDO = 10.126 "
      "WHERE SEQUENCIAL_NOTA_SAIDA = :N",
      {{"O", Variant("linha um\r\nlinha dois " + longo)}, {"N", Variant(chaves[0])}});
  for (int t : {1, 2})
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_NOTA_SAIDA) VALUES (:T, :N)",
        {{"T", Variant(t)}, {"N", Variant(chaves[0])}});
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = NULL WHERE "
      "SEQUENCIAL_NOTA_SAIDA = :N",
      {{"N", Variant(chaves[1])}});
  db.exec(
      "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_SITUACAO_TRIBUTARIA = '020', "
      "ALIQUOTA_REDUCAO = 10, MODALIDADE_BC_ICMS = 0, CODIGO_SITUACAO_TRIBUTARIA_PIS = '99', "
      "BASE_PIS = 250, ALIQUOTA_PIS = 1.65, VALOR_PIS = 4.13, "
      "CODIGO_SITUACAO_TRIBUTARIA_COF = '01', BASE_COFINS = 250, ALIQUOTA_COFINS = 7.6, "
      "VALOR_COFINS = 19, CODIGO_SITUACAO_TRIBUTARIA_IPI = '50', BASE_IPI = 250, "
      "ALIQUOTA_IPI = 5, VALOR_IPI = 12.5 WHERE SEQUENCIAL_NOTA_SAIDA = :N",
      {{"N", Variant(chaves[1])}});

  ui.expectDlg(mtInformation,
               "Arquivo NFe_500-501_VORTA_15032024100000(Romaneio_1).txt gerado com sucesso!\r"
               "Salvo em: " +
                   pasta.string());
  const std::string arquivo = Gera(chaves, 500);
  EXPECT_EQ(arquivo, (pasta / "NFe_500-501_VORTA_15032024100000(Romaneio_1).txt").string());

  const std::string nota1 =
      "A|4.00|NFe31240311222333000181550010000000011000000016|\r"
      "B|31|000000001|VENDA DE PRODUCAO DO ESTABELECIMENTO COM UM NOME QUE PASSA D|0|55|1|500|"
      "2024-03-15|2024-03-15|1|3170107|1|1|6|2|1|3|2.0.1|\r"
      "C|FRIGORIFICO MODELO LTDA|FRIGORIFICO MODELO|123456789| | | |\r"
      "C02|11222333000181|\r"
      "C05|RODOVIA BR 050 KM 10|S/N| |DISTRITO INDUSTRIAL|3170107|Uberaba|MG|38000000|1058|"
      "BRASIL|3433330000|\r"
      "E|ACOUGUE  BOI  BOM \xDC LTDA|111222333444| |\r"
      "E02|33444555000181|\r"
      "E05|RUA DAS CARNES|45| |CENTRO|3550308|Sao Paulo|SP|01001000| | |1144445555|\r"
      "H|1| |\r"
      "I|9| |CARNE BOVINA DESOSSADA CONGELADA (10)|02023000| | |6101|KG|10.0000|25.0000|"
      "250.00| |KG|10.0000|25.0000| | | |\r"
      "M|\r"
      "N|\r"
      "N02|0|00|3|250.00|12.00|30.00|\r"
      "O| | | | |999|\r"
      "O08|52|\r"
      "Q|\r"
      "Q04|07|\r"
      "S|\r"
      "S04|07|\r"
      "W|\r"
      "W02|250.00|30.00|0.00|0.00|250.00| | | | | | | | |250.00|\r"
      "X|0|\r"
      "X03|TRANSPORTES RAPIDOS|999888|AV DO TRANSPORTE 1|MG|UBERABA|\r"
      "X04|55555555000155|\r"
      "X18|ABC1D23|MG| |\r"
      "X26|4|CAIXA| | |10.130|10.000|\r"
      "X33|L-77|\r"
      "Y|\r"
      "Y02|500|250.00|5.00|245.00|\r"
      "Y07|000500-1|2024-04-14|125.00|\r"
      "Y07|000500-2|2024-05-14|125.00|\r"
      "Z|linha umlinha dois " +
      std::string(236, 'x') +
      "|Romaneio: 1. Nro pedido: 101. Nro lacre: L-77. Entregar na doca 3. Nat. Op.: 6101 Base "
      "Calc. Prod.: 250,00 Valor ICMS Prod.: 30,00 Aliq.: 12,00 ;  |\r";
  const std::string nota2 =
      "A|4.00|NFe31240311222333000181550010000000021000000021|\r"
      "B|31|000000002|VENDA DE PRODUCAO DO ESTABELECIMENTO COM UM NOME QUE PASSA D|0|55|1|501|"
      "2024-03-15|2024-03-15|1|3170107|1|1|1|2|1|3|2.0.1|\r"
      "C|FRIGORIFICO MODELO LTDA|FRIGORIFICO MODELO|123456789| | | |\r"
      "C02|11222333000181|\r"
      "C05|RODOVIA BR 050 KM 10|S/N| |DISTRITO INDUSTRIAL|3170107|Uberaba|MG|38000000|1058|"
      "BRASIL|3433330000|\r"
      "E|ACOUGUE  BOI  BOM \xDC LTDA|111222333444| |\r"
      "E02|33444555000181|\r"
      "E05|RUA DAS CARNES|45| |CENTRO|3550308|Sao Paulo|SP|01001000| | |1144445555|\r"
      "H|1| |\r"
      "I|9| |CARNE BOVINA DESOSSADA CONGELADA (10)|02023000| | |6101|KG|10.0000|25.0000|"
      "250.00| |KG|10.0000|25.0000| | | |\r"
      "M|\r"
      "N|\r"
      "N04|0|20|0|10.00|225.00|12.00|27.00|\r"
      "O| | | | |999|\r"
      "O07|50|12.50|\r"
      "O10|250.00|5.00|\r"
      "Q|\r"
      "Q05|99|4.13|\r"
      "Q07|250.00|1.65|\r"
      "R|4.13|\r"
      "R02|250.00|1.65|\r"
      "S|\r"
      "S02|01|250.00|7.60|19.00|\r"
      "W|\r"
      "W02|250.00|30.00|0.00|0.00|250.00| | | | | |4.13|19.00| |250.00|\r"
      "X|0|\r"
      "X03| | | | | |\r"
      "X05| |\r"
      "X18|ABC1D23|MG| |\r"
      "X26| | | | |10.000|10.000|\r"
      "X33|L-77|\r"
      "Y|\r"
      "Y02| | | | |\r"
      "Z| |Romaneio: 1. Nro pedido: 102. Nro lacre: L-77. Nat. Op.: 6101 Base Calc. Prod.: "
      "250,00 Valor ICMS Prod.: 30,00 Aliq.: 12,00 ;  Nat. Op.: 6101 Base Calc. Prod.: 250,00 "
      "Valor PIS Prod.: 4,13 Aliq.: 1,65 PIS SOBRE FATURAMENT;  Nat. Op.: 6101.1 Base Calc. "
      "Prod.: 1.250,00 Valor COFINS Prod.: 19,00 Aliq.: 7,60 ;  |\r";
  EXPECT_EQ(Le(arquivo), "NOTA FISCAL|2|\r" + nota1 + nota2);

  // Each note keeps its own text, as the database holds texts.
  for (auto [chave, texto] : {std::pair{chaves[0], nota1}, std::pair{chaves[1], nota2}})
    EXPECT_EQ(db.value("SELECT NFE FROM VORTA_MAT.ARQUIVO_TEXTO_NFE WHERE "
                       "SEQUENCIAL_NOTA_SAIDA = :N",
                       {{"N", Variant(chave)}})
                  .AsString(),
              Cp1252ToUtf8("NOTA FISCAL|1|\r" + texto));
}

}  // namespace
}  // namespace vorta
