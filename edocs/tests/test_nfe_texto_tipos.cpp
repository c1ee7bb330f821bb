// The NF-e text file of the other kinds of note: stand-alone notes, returns
// to suppliers, client returns, cattle settlements and a cooperative
// member's milk, each from the rows its screens leave.
#include <set>

#include "edocs/nfe_text/U_NFe_Msg.h"
#include "edocs/tests/TextoNFeArquivo.h"
#include "frame/tests/PlanCheck.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// Fixture shared by the tests below. A test inserts its rows through db, works out the expected
// text with Chave, and calls Texto, which runs the generation and hands back the content of the
// file. GoogleTest builds a new fixture object for each TEST_F, so the constructor's rows and the
// statistics are set up again every time. Ids such as incoming note 700 serve in more than one
// test with different data, so a test must not find the rows of another.
class TextoNFeTipos : public TextoNFeArquivo {
 protected:
  // When this body runs, the base class and the member grandes are already built, because default
  // member initializers run before the constructor body. The statistics are therefore loaded
  // before these rows are inserted.
  TextoNFeTipos() {
    // Rows that several tests lean on. The three operations give the B record its wording, as 5201
    // does with DEVOLUCAO DE COMPRA. Entity 400 and supplier 40 are one party seen from two
    // tables: the supplier return writes it as recipient at its own address, while the milk test
    // keeps its name and phone but takes the address from a rural property. Changing a value here
    // changes the E records expected in both tests.
    for (const char* sql : {
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES "
             "(1201, 'DEVOLUCAO DE VENDA')",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES "
             "(5201, 'DEVOLUCAO DE COMPRA')",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES "
             "(1101, 'COMPRA PARA INDUSTRIALIZACAO')",
             // A supplier in São Paulo.
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, "
             "INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, TELEFONE) VALUES "
             "(400, 400, 'EMBALAGENS SUL LTDA', '77.888.999/0001-00', '555.666', 'AV DAS "
             "CAIXAS', '900', 'INDUSTRIAL', 'SAO PAULO', 'SP', '01001-000', '(11) 3000-1000')",
             "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, "
             "CGC, UF, ENDERECO, NUMERO, BAIRRO, CEP, CIDADE) VALUES (40, 400, 'EMBALAGENS SUL "
             "LTDA', '77.888.999/0001-00', 'SP', 'AV DAS CAIXAS', '900', 'INDUSTRIAL', "
             "'01001-000', 'SAO PAULO')",
         })
      db.exec(sql);
  }

  // The file of the run. The planner sees a plant's tables meanwhile: no
  // statement of the run may read a large table whole.
  std::string Texto(const std::vector<double>& chaves, const std::string& tipo) {
    // The expectation has to be in place before the run, because the message comes up while Gera
    // is working and not after it.
    ui.expectDlg(mtInformation, "Arquivo NFe_").containing();
    // Declared outside the lambda, which fills it by reference, so that the name of the file
    // outlives the check around the run.
    std::string arquivo;
    // Just the generation runs inside the lambda, so the check on large tables is tied to the
    // run's own statements. The inserts of a test and the key query of Chave stay outside it.
    SemVarreduras(db.connection(), grandes, {}, [&] { arquivo = Gera(chaves, tipo, -1); });
    // Turns the expected message into a requirement: a run that ends without announcing its file
    // fails here, before the content is compared.
    ui.verifyAllConsumed();
    return Le(arquivo);
  }

  // Asks the database for the access key of a note, so the expected texts need no key written out
  // by hand. The type goes with the number because incoming and outgoing notes are numbered in
  // separate tables: the tests pass S for an outgoing note, E for the client return and EG for the
  // cattle settlement. These codes are not the ones given to Texto, which takes DS and FE for
  // those last two.
  std::string Chave(double nota, const char* tipo) {
    return db
        .value("SELECT VORTA_MAT.CHAVE_ACESSO_NFE(:N, :T) FROM DUAL",
               {{"N", Variant(nota)}, {"T", Variant(tipo)}})
        .AsString();
  }

  // Names of the tables that count as large, handed to every run made through Texto. The
  // initializer uses db, which belongs to the base class and so exists by then. Although it is
  // declared last, this member is set before the constructor body inserts its rows.
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

// The issuer's records, the same on every note of the company.
const std::string kEmitente =
    "C|FRIGORIFICO MODELO LTDA|FRIGORIFICO MODELO|123456789| | | |\r"
    "C02|11222333000181|\r"
    "C05|RODOVIA BR 050 KM 10|S/N| |DISTRITO INDUSTRIAL|3170107|Uberaba|MG|38000000|1058|"
    "BRASIL|3433330000|\r";

// A stand-alone note of a complementing category names the note it
// complements: purpose 2, a B13 record with that note's key and its number
// and date in the additional text; a line by product in kilograms carries
// its discount, a line without product is known by the note's operation.
TEST_F(TextoNFeTipos, AStandAloneComplementNamesTheNoteItComplements) {
  // The link to the complemented note goes through NOTA_FISCAL: row 80 holds the key, outgoing
  // note 800 points to it with ID_NOTA_FISCAL, and note 801 names it in ID_NOTA_FISCAL_REFERENCIA.
  // The key feeds the B13 record, while number 1200 and date 45350, which is 28/02/2024, come from
  // note 800. Category 2 with NOTA_COMPLEMENTO set marks 801 as a complement. The UPDATE
  // statements need their rows to exist already, since an UPDATE that matches nothing passes
  // silently and the product line would then lack its KG unit.
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
           "ATIVA, NOTA_COMPLEMENTO) VALUES (2, 'COMPLEMENTO DE PRECO', 1, 1)",
           "UPDATE VORTA_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = 'KG' WHERE "
           "SEQUENCIAL_PRODUTO = 9",
           "UPDATE VORTA_VEN.PARAMETROS SET EXIBE_VALOR_FRETE_NFE = 1",
           "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CHAVE_ACESSO) VALUES (80, "
           "'31240211222333000181550010000012001000008009')",
           "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, "
           "SERIE, DATA_EMISSAO, CODIGO_CLIENTE, ID_NOTA_FISCAL) VALUES (800, 1, 1200, '1', "
           "45350, 10, 80)",
           "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, "
           "SERIE, DATA_EMISSAO, DATA_SAIDA, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, "
           "ID_NOTA_FISCAL_REFERENCIA, CODIGO_NATUREZA_OPERACAO, TOTAL_PRODUTOS, VALOR_TOTAL, "
           "FRETE, TIPO_FRETE, SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, UF_PLACA, "
           "OBSERVACOES, OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS) VALUES (801, 1, 1300, '1', "
           "45366, 45366, 10, 2, 80, '6101', 70, 120, 50, 'C', 5, 'XYZ-9A87', 'MG', "
           "'Ajuste contratual', 'Complemento de preco', 'Conforme acordo\t')",
           "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
           "SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PESO, "
           "VALOR_UNITARIO, DESCONTO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, "
           "BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS) VALUES (1, 801, 9, 'DIFERENCA DE PRECO', "
           "2, 40, 1.5, 3, '6101', '000', 60, 12, 7.2)",
           "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
           "DESCRICAO, QUANTIDADE, VALOR_UNITARIO, "
           "CODIGO_NATUREZA_OPERACAO) VALUES (2, 801, 'TAXA DE EMBALAGEM', 1, 10, '6101')",
           "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
           "CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
           "VALOR_IMPOSTO) VALUES (801, 6101, 1, 1, 60, 12, 7.2)",
       })
    db.exec(sql);
  // S because note 801 is in the outgoing table. The key appears whole in the A record, and its
  // last digit appears again in the B record.
  const std::string chave = Chave(801, "S");
  // The expected text takes the check digit with substr(43), the 44th character. With a key of 43
  // characters that would be an empty string, and with a shorter one substr throws, so the test
  // stops here with a clear message instead. ASSERT ends the test, where EXPECT would go on.
  ASSERT_EQ(chave.size(), 44u);
  // The first line has quantity 2 and weight 40, and since the product is in KG the weight counts:
  // 40 x 1.50 = 60.00, with 40 in brackets after the description. The second has no product, so
  // its code is CFOP6101, its unit UN and its NCM zeros, and without a tax situation it goes out
  // as N06 with 40. The totals follow: 60 + 10 = 70 in products, plus 50 of freight, 120. Freight
  // type C gives X|0. The plate loses its hyphen, and the tab at the end of the additional remarks
  // gives way to a full stop.
  const std::string nota =
      "A|4.00|NFe" + chave + "|\r" +
      "B|31|000000801|VENDA DE PRODUCAO DO ESTABELECIMENTO|0|55|1|1300|2024-03-15|2024-03-15|1|"
      "3170107|1|1|" +
      chave.substr(43) +
      "|2|2|3|2.0.1|\r"
      "B13|31240211222333000181550010000012001000008009|\r" +
      kEmitente +
      "E|ACOUGUE BOI BOM LTDA|111222333444| |\r"
      "E02|33444555000181|\r"
      "E05|RUA DAS CARNES|45| |CENTRO|3550308|Sao Paulo|SP|01001000| | |1144445555|\r"
      "H|1| |\r"
      "I|9| |DIFERENCA DE PRECO (40)|02023000| | |6101|KG|40.0000|1.5000|60.00| |KG|40.0000|"
      "1.5000| | |3.00|\r"
      "M|\r"
      "N|\r"
      "N02|0|00|3|60.00|12.00|7.20|\r"
      "Q|\r"
      "Q04|07|\r"
      "S|\r"
      "S04|07|\r"
      "H|2| |\r"
      "I|CFOP6101| |TAXA DE EMBALAGEM (1)|00000000| | |6101|UN|1.0000|10.0000|10.00| |UN|1.0000|"
      "10.0000| | | |\r"
      "M|\r"
      "N|\r"
      "N06|0|40|\r"
      "Q|\r"
      "Q04|07|\r"
      "S|\r"
      "S04|07|\r"
      "W|\r"
      "W02|60.00|7.20|0.00|0.00|70.00|50.00| | | | | | | |120.00|\r"
      "X|0|\r"
      "X03|TRANSPORTES RAPIDOS|999888|AV DO TRANSPORTE 1|MG|UBERABA|\r"
      "X04|55555555000155|\r"
      "X18|XYZ9A87|MG| |\r"
      "X26| | | | | | |\r"
      "Y|\r"
      "Y02| | | | |\r"
      "Z|Ajuste contratual|Vlr frete: 50,00. Complemento de preco. Conforme acordo. Nat. Op.: "
      "6101 Base Calc. Prod.: 60,00 Valor ICMS Prod.: 7,20 Aliq.: 12,00 ; Nota Complementar "
      "referente a: Nota fiscal Nro. 1200 emitida em: 28/02/2024|\r";
  // Compares the whole file, so an extra record, a missing one or a changed separator fails the
  // test. The first record counts the notes written, and each record ends in a carriage return
  // without a line feed.
  EXPECT_EQ(Texto({801}, "A"), "NOTA FISCAL|1|\r" + nota);
  // The run also keeps the text in the database, under the outgoing note's number. The stored copy
  // includes the heading record and must equal the file character for character.
  EXPECT_EQ(db.value("SELECT NFE FROM VORTA_MAT.ARQUIVO_TEXTO_NFE WHERE "
                     "SEQUENCIAL_NOTA_SAIDA = 801")
                .AsString(),
            "NOTA FISCAL|1|\r" + nota);
}

// A return to a supplier: the supplier as recipient, the return's transport,
// its cattle line and then its material line of the incoming note it gives
// back (a line of another note stays out), each at its total under the
// highest operation of the note's taxes and without NCM; the returned note,
// which has no key, as B14; the ICMS group's observation of the material's
// product for the supplier's region.
TEST_F(TextoNFeTipos, AReturnToASupplierGivesBackTheLinesOfItsIncomingNote) {
  // Return 7 ties outgoing note 810 to supplier 40, and ENTRADA_NOTA_DEVOLUCAO ties it to incoming
  // note 700. The third item names note 701, which is not tied to the return, so its 99 must show
  // up nowhere: 300 of cattle + 30 of material = 330, the total of the note. The tax rows carry
  // operations 5201 and 5210 so that the choice of the higher one can be seen. The observation is
  // reached by matching ICMS group 3, category 1 and destination 2, the last being the region the
  // first UPDATE gives to SP.
  for (const char* sql : {
           "UPDATE VORTA_MAT.ESTADO SET CODIGO_REGIAO_UF = 2 WHERE UF = 'SP'",
           "UPDATE VORTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 3 WHERE SEQUENCIAL_PRODUTO = 9",
           "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, "
           "SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, OBSERVACAO) VALUES "
           "(1, 3, 1, 2, 'ICMS DIFERIDO CONFORME RICMS')",
           "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
           "NOTA_ENTRADA, SERIE, DATA_EMISSAO, CODIGO_FORNECEDOR, UF) VALUES (700, 1, 3321, "
           "'1', 45340, 40, 'SP')",
           "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, "
           "SERIE, DATA_EMISSAO, DATA_SAIDA, SEQUENCIAL_CATEGORIA_PEDIDO, "
           "CODIGO_NATUREZA_OPERACAO, TOTAL_PRODUTOS, VALOR_TOTAL, OBSERVACOES, "
           "OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS) VALUES (810, 1, 1310, '1', 45366, 45366, "
           "1, '5201', 330, 330, 'Devolucao parcial', 'Mercadoria avariada', 'Ref. pedido 55')",
           "INSERT INTO VORTA_MAT.NOTA_DEVOLUCAO ("
           "SEQUENCIAL_NOTA_SAIDA, ID_NOTA_DEVOLUCAO, CODIGO_FORNECEDOR, "
           "CODIGO_NATUREZA_OPERACAO, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, PLACA_VEICULO, "
           "UF_PLACA, QUANTIDADE_VOLUME, ESPECIE_VOLUME, PESO_LIQUIDO, PESO_BRUTO) VALUES ("
           "810, 7, 40, '5201', 5, 'F', 'ABC-1234', 'SP', 3, 'CAIXA', 100, 105)",
           "INSERT INTO VORTA_MAT.ENTRADA_NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, "
           "SEQUENCIAL_NOTA_ENTRADA) VALUES (7, 700)",
           "INSERT INTO VORTA_PEC.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO, "
           "ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, "
           "VALOR_TOTAL, CODIGO_SITUACAO_TRIBUTARIA) VALUES (1, 7, 700, 'NOVILHA DEVOLVIDA', 1, "
           "300, 300, '041')",
           "INSERT INTO VORTA_MAT.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO, "
           "ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, "
           "VALOR_UNITARIO, VALOR_TOTAL, CODIGO_SITUACAO_TRIBUTARIA, BASE_ICMS, ALIQUOTA_ICMS, "
           "VALOR_ICMS) VALUES (2, 7, 700, 90, 10, 3, 30, '000', 30, 12, 3.6)",
           "INSERT INTO VORTA_MAT.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO, "
           "ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, "
           "VALOR_UNITARIO, VALOR_TOTAL) VALUES (3, 7, 701, 90, 99, 1, 99)",
           "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
           "CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
           "VALOR_IMPOSTO) VALUES (810, '5201', 1, 1, 30, 12, 3.6)",
           "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
           "CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
           "VALOR_IMPOSTO) VALUES (810, '5210', 3, 2, 300, 0, 0)",
       })
    db.exec(sql);
  // A return to a supplier leaves the company, so its key is that of an outgoing note although the
  // lines come from an incoming one.
  const std::string chave = Chave(810, "S");
  // Three sources for the operation meet here. The B record is worded after 5201, the cattle line
  // without a material code is known as CFOP5201, and both lines are written under 5210, the
  // higher of the two tax rows. B14 begins with 35, the state code of SP, and 2402, the year and
  // month of 45340, which is 18/02/2024. A tax situation of three digits is split: 041 becomes
  // origin 0 and situation 41 in N06, and 000 becomes 0 and 00 in N02. Freight type F gives X|1.
  const std::string nota =
      "A|4.00|NFe" + chave + "|\r" +
      "B|31|000000810|DEVOLUCAO DE COMPRA|0|55|1|1310|2024-03-15|2024-03-15|1|3170107|1|1|" +
      chave.substr(43) +
      "|2|1|3|2.0.1|\r"
      "B14|35|2402|11222333000181|01|1|3321|\r" +
      kEmitente +
      "E|EMBALAGENS SUL LTDA|555666| |\r"
      "E02|77888999000100|\r"
      "E05|AV DAS CAIXAS|900| |INDUSTRIAL|3550308|Sao Paulo|SP|01001000| | |1130001000|\r"
      "H|1| |\r"
      "I|CFOP5201| |NOVILHA DEVOLVIDA (1)| | | |5210|CB|1.0000|300.0000|300.00| |CB|1.0000|"
      "300.0000| | | |\r"
      "M|\r"
      "N|\r"
      "N06|0|41|\r"
      "Q|\r"
      "Q04|07|\r"
      "S|\r"
      "S04|07|\r"
      "H|2| |\r"
      "I|90| |CARNE (10)| | | |5210|UN|10.0000|3.0000|30.00| |UN|10.0000|3.0000| | | |\r"
      "M|\r"
      "N|\r"
      "N02|0|00|3|30.00|12.00|3.60|\r"
      "Q|\r"
      "Q04|07|\r"
      "S|\r"
      "S04|07|\r"
      "W|\r"
      "W02|30.00|3.60|0.00|0.00|330.00| | | | | | | | |330.00|\r"
      "X|1|\r"
      "X03|TRANSPORTES RAPIDOS|999888|AV DO TRANSPORTE 1|MG|UBERABA|\r"
      "X04|55555555000155|\r"
      "X18|ABC1234|SP| |\r"
      "X26|3|CAIXA| | |100.000|105.000|\r"
      "Z|Devolucao parcial|Mercadoria avariada. Ref. pedido 55.ICMS DIFERIDO CONFORME RICMS|\r";
  // DE selects the returns to suppliers. The number passed is that of the outgoing note, 810, and
  // not the return's own id 7.
  EXPECT_EQ(Texto({810}, "DE"), "NOTA FISCAL|1|\r" + nota);
}

// A client return that gives back two outgoing notes without key: two B14
// records under the client's CNPJ, the series without its letter, both
// notes named in the additional text after what they carried; a client
// return without carrier makes no text and is listed with its client.
TEST_F(TextoNFeTipos, AClientReturnNamesTheNotesItGivesBack) {
  // Two incoming notes, both from client 10. Note 720 is complete: carrier 5 in its return row,
  // one item, and two outgoing notes given back, 830 and 831. Note 721 has a return row without a
  // carrier, and that is what keeps it out of the file. Its tax row and date are filled in, so the
  // missing carrier stands out as the difference. Note 830 has the series 1-U and 831 plain 1, to
  // show that both come out as 1. Only 830 has tax rows, so the additional text carries one set of
  // ICMS figures.
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, "
           "SERIE, DATA_EMISSAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (830, 1, "
           "1400, '1-U', 45352, 10, 1)",
           "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, "
           "SERIE, DATA_EMISSAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (831, 1, "
           "1401, '1', 45352, 10, 1)",
           "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
           "CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
           "VALOR_IMPOSTO) VALUES (830, 6101, 1, 1, 25, 12, 3)",
           "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
           "NOTA_ENTRADA, SERIE, DATA_EMISSAO, DATA_ENTRADA, CODIGO_CLIENTE, TOTAL_PRODUTOS, "
           "VALOR_TOTAL, OBSERVACOES, OBSERVACOES_ADICIONAIS) VALUES (720, 1, 4400, '1', 45366, "
           "45367, 10, 50, 50, 'Cliente recusou', 'Retorno da carga')",
           "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
           "NOTA_ENTRADA, SERIE, DATA_EMISSAO, DATA_ENTRADA, CODIGO_CLIENTE) VALUES (721, 1, "
           "4401, '1', 45366, 45367, 10)",
           "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
           "CODIGO_MATERIAL, QUANTIDADE, CODIGO_NATUREZA_OPERACAO) VALUES (1, 720, 90, 20, 1201)",
           "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
           "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, BASE_CALCULO, IMPOSTO_CALCULADO) "
           "VALUES (1, 720, 1, 50, 6)",
           "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
           "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, BASE_CALCULO, IMPOSTO_CALCULADO) "
           "VALUES (2, 721, 1, 10, 1.2)",
           "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, "
           "SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, PESO_LIQUIDO, "
           "PESO_BRUTO) VALUES (1, 720, 5, 'C', 20, 21)",
           "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, "
           "SEQUENCIAL_NOTA_ENTRADA) VALUES (2, 721)",
           "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, "
           "ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, "
           "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, BASE_ICMS, ALIQUOTA_ICMS, "
           "VALOR_ICMS) VALUES (1, 1, 9, 2, 20, 2.5, '1201', '000', 50, 12, 6)",
           "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE, "
           "SEQUENCIAL_NOTA_SAIDA) VALUES (1, 830)",
           "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE, "
           "SEQUENCIAL_NOTA_SAIDA) VALUES (1, 831)",
       })
    db.exec(sql);
  // Filled by the handler below while the run is going on and checked after it. It holds copies of
  // the strings, so the check does not need the form to be still there.
  std::vector<std::vector<std::string>> listadas;
  // The handler is registered before Texto is called, because the form opens in the middle of the
  // run. It captures by reference, so listadas has to live until the run is over.
  ui.onModal<TF_NFe_Msg>([&](TF_NFe_Msg& m) {
    // Takes every row and not just the first, so that a note listed by mistake would make the
    // comparison below fail.
    for (int i = 0; i < m.StringGrid1->Count(); ++i) {
      // StringGrid1 is read as a list view: the caption is the first column, and SubItems start at
      // the second.
      TListItem* l = m.StringGrid1->Items(i);
      listadas.push_back({l->Caption, l->SubItems[0].str(), l->SubItems[1].str()});
    }
    // Pressed after the rows are copied, in the way a user would answer the form, so that the run
    // can go on and write the note that is in order.
    m.BitBtn_Ok->userClick();
  });
  // E is the type for a client return, which is an incoming note. Only note 720 gets an expected
  // text, so no key is needed for 721.
  const std::string chave = Chave(720, "E");
  // The 0 before the municipality code marks an incoming note, where the outgoing ones above have
  // 1, and the second date is the entry date, 45367 or 2024-03-16. The item has quantity 2 and
  // weight 20, and the line uses the weight: 20 x 2.50 = 50.00. The 2 comes back as the volume
  // count in X26, whose weights stay blank although the return has 20 and 21. The additional text
  // shows 25,00 and 3,00, the taxes of note 830, and not the 50.00 and 6.00 of the return itself.
  const std::string nota =
      "A|4.00|NFe" + chave + "|\r" +
      "B|31|000000720|DEVOLUCAO DE VENDA|0|55|1|4400|2024-03-15|2024-03-16|0|3170107|1|1|" +
      chave.substr(43) +
      "|2|1|3|2.0.1|\r"
      "B14|31|2403|33444555000181|01|1|1400|\r"
      "B14|31|2403|33444555000181|01|1|1401|\r" +
      kEmitente +
      "E|ACOUGUE BOI BOM LTDA|111222333444| |\r"
      "E02|33444555000181|\r"
      "E05|RUA DAS CARNES|45| |CENTRO|3550308|Sao Paulo|SP|01001000| | |1144445555|\r"
      "H|1| |\r"
      "I|9| |CARNE BOVINA DESOSSADA CONGELADA (20)|02023000| | |1201|KG|20.0000|2.5000|50.00| |"
      "KG|20.0000|2.5000| | | |\r"
      "M|\r"
      "N|\r"
      "N02|0|00|3|50.00|12.00|6.00|\r"
      "Q|\r"
      "Q04|07|\r"
      "S|\r"
      "S04|07|\r"
      "W|\r"
      "W02|50.00|6.00| | |50.00| | | | | | | | |50.00|\r"
      "X|0|\r"
      "X03|TRANSPORTES RAPIDOS|999888|AV DO TRANSPORTE 1|MG|UBERABA|\r"
      "X04|55555555000155|\r"
      "X18| | | |\r"
      "X26|2| | | | | |\r"
      "Z|Cliente recusou|Retorno da cargaNat. Op.: 6101 Base Calc. Prod.: 25,00 Valor ICMS "
      "Prod.: 3,00 Aliq.: 12,00 ; Entrada devolucao referente a: Nota fiscal Nro. 1400 emitida "
      "em: 01/03/2024 Nota fiscal Nro. 1401 emitida em: 01/03/2024|\r";
  // Both notes are asked for, yet the heading says 1: it counts the notes written and not the ones
  // requested. Note 721 does not stop 720 from being written.
  EXPECT_EQ(Texto({720, 721}, "DS"), "NOTA FISCAL|1|\r" + nota);
  // Exactly one row is expected, so 720 must not be listed. The number is padded to nine digits
  // and the series to three, and the client appears as code and name.
  EXPECT_EQ(listadas,
            (std::vector<std::vector<std::string>>{
                {"Nota: 000004401", "Série: 001", "Destinatário: 10 - ACOUGUE BOI BOM LTDA"}}));
  // Incoming notes keep their text in a table of their own, under SEQUENCIAL_NOTA_ENTRADA, and not
  // in the one used for the outgoing note 801.
  EXPECT_EQ(db.value("SELECT NFE FROM VORTA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE "
                     "SEQUENCIAL_NOTA_ENTRADA = 720")
                .AsString(),
            "NOTA FISCAL|1|\r" + nota);
}

// A cattle settlement's note: the seller at his property as a company, the
// operation of its entry taxes, payment in instalments, the carrier and the
// weighings of the order, its cattle and description lines and the ICMS
// collected at origin as one more line; the settlement's figures, the
// producer's notes and the payments in the additional text.
TEST_F(TextoNFeTipos, ACattleSettlementNoteCarriesItsSettlement) {
  // Everything hangs on purchase order 60: settlement 30, the property, the receivings, the
  // weighings and the producer's notes. The figures agree: 20 x 450 + 1000 = 10000 in products,
  // plus 120 of ICMS at origin, 10120. Payments and producer's notes are inserted with the later
  // one first, so the order in the text cannot come from the order of insertion. Receivings and
  // weighings come in pairs to show that they neither repeat the carrier nor multiply the lines.
  // Some rows name note 740 before it is inserted, which is harmless to the run because it starts
  // after the loop.
  for (const char* sql : {
           "UPDATE VORTA_VEN.PARAMETROS SET EXIBE_PESO_NFE_ENTRADA = 1",
           "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, "
           "INSCRICAO_ESTADUAL, ENDERECO, CIDADE, UF, CEP, TELEFONE) VALUES (410, 410, 'JOAO "
           "PECUARISTA', '123.456.789-09', 'ISENTO', 'RUA DO GADO 1', 'UBERABA', 'MG', "
           "'38000-000', '(34) 3222-1111')",
           "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) "
           "VALUES (41, 410, 'JOAO PECUARISTA')",
           "INSERT INTO VORTA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, POSSUI_CNPJ, CNPJ, "
           "DESTACA_FUNRURAL) VALUES (1, 410, 1, '12.345.678/0001-90', 1)",
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
           "DESCRICAO, ENDERECO, NUMERO, BAIRRO, CEP, INSCRICAO_PRODUTOR, ID_PECUARISTA) VALUES "
           "(5, 410, 'FAZENDA SANTA FE', 'ROD MG 190 KM 30', 'SN', 'ZONA RURAL', '38000-000', "
           "'001.234.5', 1)",
           "INSERT INTO VORTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, "
           "ID_PROPRIEDADE_RURAL) VALUES (60, 5)",
           "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ICMS_ORIGEM, "
           "VALOR_ADIANTAMENTO, DESCRICAO_FUNRURAL, ALIQUOTA_FUNRURAL, VALOR_FUNRURAL, "
           "ENTRADA_PARCIAL) VALUES (30, 60, 120, 1000, 'FUNRURAL', 1.5, 150, 1)",
           "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES "
           "(30, 740)",
           "INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
           "DESCRICAO, DIAS) VALUES (901, 1, 'A PRAZO', 30)",
           "INSERT INTO VORTA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO, CODIGO_FORMA_PAGAMENTO, "
           "VALOR, DATA) VALUES (30, 1, 4880, 45411)",
           "INSERT INTO VORTA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO, CODIGO_FORMA_PAGAMENTO, "
           "VALOR, DATA) VALUES (30, 1, 5000, 45396)",
           "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
           "SEQUENCIAL_TRANSPORTADORA) VALUES (1, 60, 5)",
           "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
           "SEQUENCIAL_TRANSPORTADORA) VALUES (2, 60, 5)",
           "INSERT INTO VORTA_PEC.PESAGEM_GADO (ID_PESAGEM_GADO, ID_ORDEM_COMPRA_GADO, "
           "PLACA_VEICULO, UF_PLACA, PESO_LIQUIDO) VALUES (1, 60, 'GAD-1111', 'MG', 4500)",
           "INSERT INTO VORTA_PEC.PESAGEM_GADO (ID_PESAGEM_GADO, ID_ORDEM_COMPRA_GADO, "
           "PLACA_VEICULO, UF_PLACA, PESO_LIQUIDO) VALUES (2, 60, 'GAD-1111', 'MG', 4600)",
           "INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, "
           "ID_ORDEM_COMPRA_GADO, ID_ENTIDADE, NUMERO_NOTA_FISCAL_PRODUTOR, DATA_EMISSAO, "
           "VALOR_TOTAL, ID_PROPRIEDADE_RURAL, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 60, 410, 905, "
           "45362, 4000, 5, 740)",
           "INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, "
           "ID_ORDEM_COMPRA_GADO, ID_ENTIDADE, NUMERO_NOTA_FISCAL_PRODUTOR, DATA_EMISSAO, "
           "VALOR_TOTAL, ID_PROPRIEDADE_RURAL, SEQUENCIAL_NOTA_ENTRADA) VALUES (2, 60, 410, 901, "
           "45360, 6000, 5, 740)",
           "INSERT INTO VORTA_PEC.PARAMETROS (CODIGO_EMPRESA, SEQUENCIAL_GRUPO_ICMS) VALUES "
           "(1, 3)",
           "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, "
           "SEQUENCIAL_GRUPO_ICMS, CODIGO_NATUREZA_OPERACAO, OBSERVACAO) VALUES (2, 3, '5101', "
           "'DIFERIMENTO DO ICMS')",
           "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
           "NOTA_ENTRADA, SERIE, DATA_EMISSAO, DATA_ENTRADA, CODIGO_FORNECEDOR, TOTAL_PRODUTOS, "
           "VALOR_TOTAL, DESCONTOS, TIPO_FRETE, PESO_BRUTO, OBSERVACOES, OBSERVACOES_ADICIONAIS, "
           "UF) VALUES (740, 1, 5500, '1', 45366, 45366, 41, 10000, 10120, 200, 'F', 9200, "
           "'Abate em 14/03', 'Lote 88', 'MG')",
           "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
           "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_NATUREZA_OPERACAO, "
           "IMPOSTO_CALCULADO) VALUES (1, 740, 5, 1101, 15)",
           "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
           "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_NATUREZA_OPERACAO, "
           "IMPOSTO_CALCULADO) VALUES (2, 740, 6, 1101, 30)",
           "INSERT INTO VORTA_PEC.GRUPO_ESPECIE (ID_GRUPO_ESPECIE, DESCRICAO, NCM) VALUES (1, "
           "'BOVINOS', '0102.29.90')",
           "INSERT INTO VORTA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, CODIGO, DESCRICAO, "
           "ID_GRUPO_ESPECIE) VALUES (1, 'BOI', 'BOI GORDO', 1)",
           "INSERT INTO VORTA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, "
           "SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, "
           "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA) VALUES (1, 740, 1, 20, 450, "
           "'1101', '041')",
           "INSERT INTO VORTA_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA, "
           "SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, "
           "CODIGO_NATUREZA_OPERACAO) VALUES (1, 740, 'BONIFICACAO RASTREABILIDADE', 1, 1000, "
           "'1101')",
       })
    db.exec(sql);
  // FE selects the cattle settlements. The number is that of the incoming note, 740, and not the
  // settlement's id 30.
  const std::string texto = Texto({740}, "FE");
  // The type here is EG and not the E of the client return. The key is needed just for its last
  // digit in the B fragment.
  const std::string chave = Chave(740, "EG");
  // Searches for fragments instead of comparing the whole file. Each is looked up on its own, so
  // the order of records is checked inside a fragment but not between two of them; the leading
  // carriage return pins a match to the start of a record. The last one holds the sums: net weight
  // 4500 + 4600 = 9100, producer's notes 4000 + 6000 = 10.000,00, and payments by due date, 14/04
  // before 29/04. Notes 901 and 905 share one date, that of 905. The elements are wrapped in
  // std::string because the list needs a single type to be deduced.
  for (const std::string& esperado : {
           "|\rB|31|000000740|1101 COMPRA PARA INDUSTRIALIZACAO|1|55|1|5500|2024-03-15|"
           "2024-03-15|0|3170107|1|1|" +
               chave.substr(43) + "|2|1|3|2.0.1|\rC|",
           std::string("\rE|JOAO PECUARISTA|0012345| |\rE02|12345678000190|\r"
                       "E05|ROD MG 190 KM 30|SN| |ZONA RURAL|3170107|Uberaba|MG|38000000| | |"
                       "3432221111|\rH|1| |\r"),
           std::string("\rI|BOI| |BOI GORDO (20)|01022990| | |1101|CB|20.0000|450.0000|9000.00| |"
                       "CB|20.0000|450.0000| | | |\rM|\rN|\rN06|0|41|\r"),
           std::string("\rH|2| |\rI|CFOP1101| |BONIFICACAO RASTREABILIDADE (1)|00000000| | |1101|"
                       "UN|1.0000|1000.0000|1000.00| |UN|1.0000|1000.0000| | | |\r"),
           std::string("\rH|3| |\rI|CFOP1101| |DESPESAS ACESSORIAS-ADICIONAL DE CUSTO (1)|00000000|"
                       " | |1101|UN|1.0000|120.0000|120.00| |UN|1.0000|120.0000| | | |\r"),
           std::string("\rX|1|\rX03|TRANSPORTES RAPIDOS|999888|AV DO TRANSPORTE 1|MG|UBERABA|\r"
                       "X04|55555555000155|\rX18|GAD1111|MG| |\rX26|20| | | |9100.000|9200.000|\r"
                       "Z|Abate em 14/03|Desconto: 200,00. FUNRURAL 1,50% : 150,00. ICMS rec. na "
                       "origem: 120,00. Adiantamento: 1.000,00. IRRF: 15,00. INSS: 30,00. NFP n. "
                       "901 e 905 de 11/03/2024 ENTRADA PARCIAL; Lote 88. DIFERIMENTO DO ICMS;  "
                       "Total NFP.: 10.000,00; Desdobramento da(s) NPR(s).: Vlr.: 5.000,00 Venc.: "
                       "14/04/2024; Vlr.: 4.880,00 Venc.: 29/04/2024;|\r"),
       })
    EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
  EXPECT_EQ(texto.find("\rH|4|"), std::string::npos);
}

// A cooperative member's milk: the kinds of milk printed on notes, by
// price, in rounded litres valued to the cent and free of every tax; the
// member is a company by his property's CNPJ.
TEST_F(TextoNFeTipos, AMembersMilkIsWrittenByKindAndPrice) {
  // Two milk rows share kind 1 and price 2.10, spread over two receipt items, so they must be
  // joined across items; the third has the same kind at 2.20 and stays apart. The last is of kind
  // 2, whose IMPRIME_NOTA is 0, and must not be printed. The printed lines add up to the note's
  // 742.10. Supplier 40 is reused with property 6, which brings its own CNPJ, registration and
  // address. The property row names no city, and its CEP is what leads to Uberaba, while the
  // supplier's entity is in Sao Paulo.
  for (const char* sql : {
           "UPDATE VORTA.CONFIG_VORTA SET RECUPERA_IPI = 1",
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
           "ENDERECO, NUMERO, CEP, INSCRICAO_PRODUTOR, CNPJ_PROPRIEDADE) VALUES (6, 400, "
           "'SITIO BOA AGUA', '12', '38000-000', '77.7', '98.765.432/0001-10')",
           "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
           "NOTA_ENTRADA, SERIE, DATA_EMISSAO, DATA_ENTRADA, CODIGO_FORNECEDOR, "
           "ID_PROPRIEDADE_RURAL, TOTAL_PRODUTOS, VALOR_TOTAL, OBSERVACOES_ADICIONAIS) VALUES "
           "(760, 1, 6600, '1', 45366, 45366, 40, 6, 742.1, 742.1, 'Leite de marco')",
           "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
           "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_NATUREZA_OPERACAO) VALUES (1, "
           "760, 1, 1101)",
           "INSERT INTO VORTA_COOP.TIPO_LEITE (ID_TIPO_LEITE, CODIGO, DESCRICAO, NCM, "
           "IMPRIME_NOTA) VALUES (1, 'LEITE-A', 'LEITE TIPO A', '0401.10.10', 1)",
           "INSERT INTO VORTA_COOP.TIPO_LEITE (ID_TIPO_LEITE, CODIGO, DESCRICAO, IMPRIME_NOTA) "
           "VALUES (2, 'DESCARTE', 'LEITE DE DESCARTE', 0)",
           "INSERT INTO VORTA_COOP.ITEM_RECEBIMENTO (ID_ITEM_RECEBIMENTO, "
           "SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 760)",
           "INSERT INTO VORTA_COOP.ITEM_RECEBIMENTO (ID_ITEM_RECEBIMENTO, "
           "SEQUENCIAL_NOTA_ENTRADA) VALUES (2, 760)",
           "INSERT INTO VORTA_COOP.COMPOSICAO_RECEBIMENTO (ID_COMPOSICAO_RECEBIMENTO, "
           "ID_ITEM_RECEBIMENTO, ID_TIPO_LEITE, QUANTIDADE, PRECO) VALUES (1, 1, 1, 100.4, 2.1)",
           "INSERT INTO VORTA_COOP.COMPOSICAO_RECEBIMENTO (ID_COMPOSICAO_RECEBIMENTO, "
           "ID_ITEM_RECEBIMENTO, ID_TIPO_LEITE, QUANTIDADE, PRECO) VALUES (2, 2, 1, 200.2, 2.1)",
           "INSERT INTO VORTA_COOP.COMPOSICAO_RECEBIMENTO (ID_COMPOSICAO_RECEBIMENTO, "
           "ID_ITEM_RECEBIMENTO, ID_TIPO_LEITE, QUANTIDADE, PRECO) VALUES (3, 2, 1, 50, 2.2)",
           "INSERT INTO VORTA_COOP.COMPOSICAO_RECEBIMENTO (ID_COMPOSICAO_RECEBIMENTO, "
           "ID_ITEM_RECEBIMENTO, ID_TIPO_LEITE, QUANTIDADE, PRECO) VALUES (4, 2, 2, 30, 0.5)",
       })
    db.exec(sql);
  // EC selects the milk notes of cooperative members. The run goes through the same steps as the
  // other kinds, including the check on large tables.
  const std::string texto = Texto({760}, "EC");
  const std::string isento =
      "M|\rN|\rN06|0|40|\rO| | | | |999|\rO08|52|\rQ|\rQ04|07|\rS|\rS04|07|\r";
  // The quantities are added first and rounded afterwards: 100.4 + 200.2 = 300.6, written as 301,
  // and 301 x 2.10 = 632.10. Rounding each row first would give 300 and 630.00. The second
  // fragment runs unbroken from H|1 to the W record, so it also proves that there are two lines
  // and no third for the discarded milk. In the Z record the missing remark becomes a single
  // space, and X18 stays blank because the note has no plate.
  for (const std::string& esperado : {
           std::string("\rE|EMBALAGENS SUL LTDA|777| |\rE02|98765432000110|\r"
                       "E05|SITIO BOA AGUA|12| | |3170107|Uberaba|MG|38000000| | |1130001000|\r"),
           "\rH|1| |\rI|LEITE-A| |LEITE TIPO A (301)|04011010| | |1101|LT|301.0000|2.1000|632.10|"
           " |LT|301.0000|2.1000| | | |\r" +
               isento +
               "H|2| |\rI|LEITE-A| |LEITE TIPO A (50)|04011010| | |1101|LT|50.0000|2.2000|"
               "110.00| |LT|50.0000|2.2000| | | |\r" +
               isento + "W|\r",
           std::string("\rX18| | | |\r"),
           std::string("\rZ| |Leite de marco. |\r"),
       })
    EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
  // Checks that the text was kept exactly once for the note; its content is judged by the
  // fragments above.
  EXPECT_EQ(db.count("VORTA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA = 760"), 1);
}

// A supplies note's line is described by its own details when it has them;
// the carrier's plate goes before the note's.
TEST_F(TextoNFeTipos, ASuppliesLineIsDescribedByItsOwnDetails) {
  // Two lines of the same material 90, one with DETALHES and one without, so that the rule and its
  // fallback show in one note. The UPDATE has no WHERE and gives the plate to every carrier,
  // including carrier 5 of this note. The note has another plate and state, NOT-0002 and SP, so
  // the text shows which pair was chosen.
  for (const char* sql : {
           "UPDATE VORTA_VEN.TRANSPORTADORA SET PLACA_VEICULO = 'TRK-0001', UF_PLACA = 'MG'",
           "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
           "NOTA_ENTRADA, SERIE, DATA_EMISSAO, DATA_ENTRADA, CODIGO_FORNECEDOR, "
           "SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, UF_PLACA) VALUES (700, 1, 3321, '1', "
           "45365, 45366, 40, 5, 'NOT-0002', 'SP')",
           "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
           "CODIGO_MATERIAL, QUANTIDADE, UNIDADE_ENTRADA, VALOR_UNITARIO, DETALHES) VALUES (1, "
           "700, 90, 5, 'UN', 2, 'CAIXA TERMICA 40L')",
           "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
           "CODIGO_MATERIAL, QUANTIDADE, UNIDADE_ENTRADA, VALOR_UNITARIO) VALUES (2, 700, 90, 1, "
           "'UN', 2)",
       })
    db.exec(sql);
  // ES selects the supplies notes. Note 700 is the main note here, whereas in the supplier return
  // the same number was the note given back.
  const std::string texto = Texto({700}, "ES");
  // The first line takes its own details and the second falls back to the material's name, CARNE,
  // each followed by its quantity in brackets. The X18 fragment has the carrier's plate with the
  // carrier's state, MG, so the two must come from the same place and not be mixed with the note's
  // SP. A missing fragment is reported together with the whole text, and the loop goes on to the
  // next one.
  for (const char* esperado :
       {"\rI|90| |CAIXA TERMICA 40L (5)|", "\rI|90| |CARNE (1)|", "\rX18|TRK0001|MG| |\r"})
    EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
}

}  // namespace
}  // namespace vorta
