/*
 * Builds fiscal XML as text, fills the database with the rows a mapping needs, and drives the
 * mapping form as a clerk would. MapeamentoV3Test inserts the registers in its constructor. A case
 * then adds category translations with InsereDePara, opens a document with Abre, enters the date
 * and category, and corrects grid rows found by the supplier's code. The codes in the XML, the
 * translation rows and the registers must agree, so a code changed in one place has to be followed
 * through the others. VinculosV3Test adds categories that ask for a related document, and answers
 * the search dialog.
 */
#pragma once
// The fixture of the current mapping form's tests: a supplier's NF-e 4.00
// and a carrier's CT-e 3.00 built from their parts, the registers every
// case starts from, the category's translations, and the form opened,
// bound and loaded as the list's import opens it.
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/tests/IncomingTest.h"

namespace vorta {

// The supplier EMBALAGENS (51) of the fixture, in MG like company 1.
inline constexpr const char* kCnpjEmbalagens = "77888999000100";
// A carrier registered as supplier 70.
inline constexpr const char* kCnpjTransportadora = "33444555000166";

// The values are text that NFe pastes into the XML as it stands, so decimals keep the form given
// here ("10.0000") and a description must not hold a bare & or <.
struct ItemNFe {
  std::string codigo, descricao, unidade, quantidade, unitario, valor;
  std::string impostos;  // the imposto group's inner XML
  // Left empty, the item gets no vFrete element at all, which is not the same document as one with
  // a zero freight.
  std::string frete = "";
};

// The amounts fit an item of 1000.00: 18% gives 180.00, 5% gives 50.00, 1.65% gives 16.50 and
// 7.60% gives 76.00. An item of another value needs its own tax text. PIS carries CST 02 and
// COFINS 01, and InsereDePara has a row for 01 but none for 02.
inline const char* const kIcms00 =
    "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>1000.00</vBC>"
    "<pICMS>18.00</pICMS><vICMS>180.00</vICMS></ICMS00></ICMS>"
    "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>1000.00</vBC><pIPI>5.00</pIPI>"
    "<vIPI>50.00</vIPI></IPITrib></IPI>"
    "<PIS><PISAliq><CST>02</CST><vBC>1000.00</vBC><pPIS>1.65</pPIS><vPIS>16.50</vPIS></PISAliq></PIS>"
    "<COFINS><COFINSAliq><CST>01</CST><vBC>1000.00</vBC><pCOFINS>7.60</pCOFINS>"
    "<vCOFINS>76.00</vCOFINS></COFINSAliq></COFINS>";

// The exempt counterpart: situations without bases, rates or amounts. Origin 0 with CST 40
// corresponds to the key 040 in InsereDePara, IPI 53 to 053, and 06 keeps its two digits.
inline const char* const kIcms40 =
    "<ICMS><ICMS40><orig>0</orig><CST>40</CST></ICMS40></ICMS>"
    "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"
    "<PIS><PISNT><CST>06</CST></PISNT></PIS><COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>";

// Nothing is summed from the items: `total` is written as both vProd and vNF, so the caller passes
// 1060.00 for lines of 1000.00 and 60.00. `cobranca` is pasted after the transport group, just
// before infNFe closes, and can therefore carry further groups that follow there, as nfe1 does
// with infAdic.
inline std::string NFe(int numero, const std::vector<ItemNFe>& itens, const std::string& total,
                       const std::string& cobranca) {
  std::string det;
  int n = 0;
  // Items are numbered from 1 in the order of the vector. Each has the same NCM and CFOP 5101, the
  // CFOP that InsereDePara translates to 1101.
  for (const ItemNFe& i : itens)
    det += "<det nItem=\"" + std::to_string(++n) + "\"><prod><cProd>" + i.codigo +
           "</cProd><cEAN>SEM GTIN</cEAN><xProd>" + i.descricao +
           "</xProd><NCM>48191000</NCM><CFOP>5101</CFOP><uCom>" + i.unidade + "</uCom><qCom>" +
           i.quantidade + "</qCom><vUnCom>" + i.unitario + "</vUnCom><vProd>" + i.valor +
           "</vProd>" + (i.frete.empty() ? "" : "<vFrete>" + i.frete + "</vFrete>") +
           "<indTot>1</indTot></prod><imposto>" + i.impostos + "</imposto></det>";
  const std::string nNF = std::to_string(numero);
  // The access key is 31 fixed digits, the number, and 10 fixed digits, so `numero` must have
  // three digits to reach 44: 501 makes 31 + 3 + 10. The key repeats the state 31, the issuer's
  // CNPJ, model 55 and series 1 of the elements below, and these must change together.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe>"
         "<infNFe Id=\"NFe3124037788899900010055001000000" +
         nNF + "1000000011\" versao=\"4.00\"><ide><cUF>31</cUF><mod>55</mod><serie>1</serie><nNF>" +
         nNF +
         "</nNF><dhEmi>2024-03-10T09:00:00-03:00</dhEmi><tpNF>1</tpNF></ide>"
         "<emit><CNPJ>" +
         kCnpjEmbalagens +
         "</CNPJ><xNome>EMBALAGENS 10%_OFF</xNome><enderEmit><UF>MG</UF></enderEmit></emit>"
         "<dest><CNPJ>11222333000181</CNPJ><xNome>FRIGORIFICO MODELO LTDA</xNome></dest>" +
         det + "<total><ICMSTot><vProd>" + total + "</vProd><vIPI>0.00</vIPI><vNF>" + total +
         "</vNF></ICMSTot></total><transp><modFrete>0</modFrete><vol><esp>CAIXA</esp>"
         "<pesoL>10.000</pesoL><pesoB>12.500</pesoB></vol></transp>" +
         cobranca + "</infNFe></NFe></nfeProc>";
}

// Each pair is a due date (yyyy-mm-dd) and an amount. The installments are numbered 001, 002 and
// so on in the given order, and the fixed "00" prefix keeps three digits up to the ninth. An empty
// list still yields an empty cobr group.
inline std::string Duplicatas(const std::vector<std::pair<std::string, std::string>>& dups) {
  std::string s = "<cobr>";
  int n = 0;
  for (const auto& [vencimento, valor] : dups)
    s += "<dup><nDup>00" + std::to_string(++n) + "</nDup><dVenc>" + vencimento + "</dVenc><vDup>" +
         valor + "</vDup></dup>";
  return s + "</cobr>";
}

// `valor` is used for the service total, the amount to receive, the ICMS base and the invoice,
// while the ICMS stays at 12.00. Rate and amount therefore agree at 100.00, where 12% is 12.00. An
// empty `notaTransportada` leaves out the whole infDoc group; otherwise it is the access key of
// the goods' NF-e.
inline std::string CTe(int numero, const std::string& valor,
                       const std::string& notaTransportada = "") {
  const std::string n = std::to_string(numero);
  // The key is put together as in NFe, with model 57 and the carrier's CNPJ, so here too a
  // three-digit number gives 44 digits. Taker 3 is the recipient, whose CNPJ is the one NFe also
  // writes as its recipient.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><CTe>"
         "<infCte Id=\"CTe3124033344455500016657001000000" +
         n +
         "1000000011\" versao=\"3.00\"><ide><cUF>31</cUF><CFOP>5352</CFOP><mod>57</mod>"
         "<serie>1</serie><nCT>" +
         n +
         "</nCT><dhEmi>2024-03-12T08:00:00-03:00</dhEmi><cMunIni>3106200</cMunIni>"
         "<UFIni>MG</UFIni><cMunFim>3106200</cMunFim><UFFim>MG</UFFim>"
         "<toma3><toma>3</toma></toma3></ide><emit><CNPJ>" +
         kCnpjTransportadora +
         "</CNPJ><xNome>TRANSPORTES MINAS</xNome></emit>"
         "<dest><CNPJ>11222333000181</CNPJ></dest><vPrest><vTPrest>" +
         valor + "</vTPrest><vRec>" + valor +
         "</vRec></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>" + valor +
         "</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS></ICMS00></ICMS></imp>"
         "<infCTeNorm><infCarga><vCarga>5000.00</vCarga><proPred>CAIXAS</proPred></infCarga>" +
         (notaTransportada.empty()
              ? std::string()
              : "<infDoc><infNFe><chave>" + notaTransportada + "</chave></infNFe></infDoc>") +
         "<cobr><fat><nFat>" + n + "</nFat><vOrig>" + valor +
         "</vOrig></fat></cobr></infCTeNorm></infCte></CTe></cteProc>";
}

// The registers every case starts from: the carrier, the warehouse with
// the materials it stocks, the conversions of the documents' units, the
// tax situations and the state's tax-authority code the note's access key
// is checked with.
inline void InsereCadastros(TestDatabase& db) {
  // The statements run in list order, so entity 170 exists before supplier 70 refers to it.
  // Adjacent literals without a comma form one statement; a comma dropped between two statements
  // would join them into one. Entity 151 is updated, not inserted, so it must already be there.
  // ENTIDADE holds the CNPJ as bare digits, FORNECEDOR with its punctuation.
  for (
      const char* sql : {
          "UPDATE VORTA_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = 31 WHERE UF = 'MG'",
          "UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = '77888999000100', ATIVA = 1 "
          "WHERE ID_ENTIDADE = 151",
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, UF, "
          "ATIVA) VALUES (170, 170, 'TRANSPORTES MINAS', '33444555000166', 'MG', 1)",
          "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
          "UF, SITUACAO) VALUES (70, 170, 'TRANSPORTES MINAS', '33.444.555/0001-66', 'MG', 'A')",
          "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) "
          "VALUES (3, 1, 'ALMOXARIFADO CENTRAL')",
          "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
          "('UN', 'UNIDADE'), ('CX', 'CAIXA'), ('RL', 'ROLO'), ('SV', 'SERVICO')",
          "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, SITUACAO, "
          "CODIGO_ALMOXARIFADO, APLICACAO_DIRETA) VALUES "
          "(1001, 'CAIXA PAPELAO 60X40', 'UN', 'D', 3, 0), "
          "(1002, 'ETIQUETA TERMICA', 'UN', 'D', 3, 0), "
          "(2001, 'FRETE SOBRE COMPRAS', 'SV', 'D', 3, 0)",
          "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
          "(1001, 3, 1), (1002, 3, 1), (2001, 3, 1)",
          // The document's units: a box of caixas holds 10, a roll of labels 500.
          "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
          "FATOR_CONVERSAO) VALUES (1001, 'CX', 10), (1002, 'RL', 500), (2001, 'SV', 1)",
          "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, "
          "TIPO_NATUREZA, OPERACAO) VALUES ('1101', 'COMPRA PARA INDUSTRIALIZACAO', 'DE', 'E'), "
          "('1352', 'AQUISICAO DE TRANSPORTE', 'DE', 'E'), "
          "('2101', 'COMPRA PARA INDUSTRIALIZACAO', 'FE', 'E')",
          "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, "
          "SEQUENCIAL_ESPECIE_DEFAULT) VALUES (1, 4)",
          "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, "
          "CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('000', 1, 0), ('040', 2, 0), ('010', 1, 1)",
          "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, "
          "CODIGO_TIPO_TRIBUTACAO, OPERACAO) VALUES ('000', 1, 'E'), ('003', 2, 'E')",
          "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
          "CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, OPERACAO) VALUES ('50', 1, 0, 'E'), "
          "('70', 2, 0, 'E')",
      })
    db.exec(sql);
}

// What the Multi CT-e import of category 1 needs besides the automatic tax
// rules: the company's account 70 for the freight and the category's freight
// material.
inline void InsereImportacaoMultiCTe(TestDatabase& db) {
  // The freight row refers to material 2001 and unit SV, which InsereCadastros inserts, so that
  // function runs first.
  for (const char* sql : {
           "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
           "DESCRICAO) VALUES (70, 1, 41, 'FRETES')",
           "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, "
           "SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA) "
           "VALUES (101, 1, 'Frete', 2001, 'SV')",
       })
    db.exec(sql);
}

// What category 1 already translates of the supplier's codes: the CFOP and
// the situations of a taxed item and, with `isentos`, of an exempt one.
inline void InsereDePara(TestDatabase& db, bool isentos, int categoria = 1) {
  // `isento` marks the rows inserted on request; it also picks the row's ID below.
  struct DePara {
    const char* tabela;
    const char *de, *para;
    bool isento;
  };
  // ICMS and IPI codes are keyed with three digits, so the XML's IPI 50 is looked for here as 050,
  // while PIS/COFINS codes keep two. The CFOP row is not marked exempt and is inserted in either
  // case.
  const DePara linhas[] = {
      {"DEPARA_NATUREZA_OPERACAO", "5101", "1101", false},
      {"DEPARA_SITUACAO_TRIBUTARIA", "000", "000", false},
      {"DEPARA_SITUACAO_TRIBUTARIA_IPI", "050", "000", false},
      {"DEPARA_ST_PIS_COFINS", "01", "50", false},
      {"DEPARA_SITUACAO_TRIBUTARIA", "040", "040", true},
      {"DEPARA_SITUACAO_TRIBUTARIA_IPI", "053", "003", true},
      {"DEPARA_ST_PIS_COFINS", "06", "70", true},
  };
  // The ID is the category times 100, plus 1 for a taxed row or 2 for an exempt one: category 1
  // gives 101 and 102. It stays unique because no table has two rows of the same kind above;
  // another such row, or a second call for the same category, would repeat an ID. The INSERT names
  // no columns and so depends on their order in the table: ID, category, from, to.
  for (const DePara& l : linhas)
    if (!l.isento || isentos)
      db.exec("INSERT INTO VORTA_MAT." + std::string(l.tabela) + " VALUES (:ID, :C, :DE, :PARA)",
              {{"ID", Variant(categoria * 100 + (l.isento ? 2 : 1))},
               {"C", Variant(categoria)},
               {"DE", Variant(l.de)},
               {"PARA", Variant(l.para)}});
}

class MapeamentoV3Test : public IncomingTest {
 protected:
  // The base constructors have finished by now, so the registers are added on top of what they set
  // up.
  MapeamentoV3Test() { InsereCadastros(db); }
  void TearDown() override {
    // Lowered before the base teardown, so that a case that raised the flag does not leave it on
    // for what runs afterwards.
    ImportacaoSilenciosa = false;
    IncomingTest::TearDown();
  }

  // The form as the list's import opens it, bound and loaded.
  // fornecedor: the supplier code the list opens the document for (0: none).
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Abre(const std::string& xml,
                                                 const std::string& especie = "NFE",
                                                 double fornecedor = 0) {
    // The application owns the form, so the reference returned stays good only while the form
    // lives, and the caller does not delete it.
    auto* f = make<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(
        &Application(), "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo");
    f->CodigoEmpresa = 1;
    f->UfEmpresa = "MG";
    f->nEspecie = especie;
    // With 0 the form keeps whatever supplier code it was created with.
    if (fornecedor != 0) f->codigo_fornecedor = fornecedor;
    // The company, its state, the kind of document and the supplier are set before this point, so
    // the three calls find them in place; the document has to be there before it is bound and
    // loaded.
    f->PoeDocumento(xml);
    f->ExecutaWS(especie);
    f->CarregaDadosNotaFiscal();
    return *f;
  }
  static void Categoria(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, const std::string& data,
                        int categoria) {
    f.edt_Data->SetText(data);
    f.edt_CategoriaEntrada->SetText(std::to_string(categoria));
    // Setting the text does not move the focus, so the exit handler is called by hand. The date is
    // already filled in when it runs.
    f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada);
  }
  // What the clerk types in one row of the grid (the row of `de`).
  static void Corrige(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, const std::string& de,
                      const std::vector<std::pair<std::string, std::string>>& campos) {
    TMemTable* r = f.RxMemoryData;
    // A missing row fails the case and leaves this function only; the caller goes on to its next
    // step. The assertion needs a function that returns void.
    ASSERT_TRUE(r->Locate("ProdutoDe", Variant(de)));
    // Each field is edited and posted by itself, in the order given, so whatever the form does on
    // a post happens once per field and sees the fields posted before it.
    for (const auto& [campo, valor] : campos) {
      r->Edit();
      r->FieldByName(campo)->SetAsString(valor);
      r->Post();
    }
  }
  // A CT-e of the category whose freight line (no supplier code) the clerk
  // maps to the freight material.
  static void MapeiaFrete(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, int categoria = kCompra) {
    Categoria(f, "15/03/2024", categoria);
    // The empty code finds the row whose ProdutoDe is blank. The unit SV is the one for which
    // InsereCadastros gives material 2001 a factor of 1.
    Corrige(f, "",
            {{"ProdutoPara", "2001"},
             {"IcmsPara", "000"},
             {"IpiPara", "003"},
             {"CofinsPara", "70"},
             {"UnidadeMedida", "SV"}});
  }
  // The materials and situations the clerk types for nfe1's two lines.
  static void MapeiaNfe1(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f) {
    // Only the material is typed here; the CFOP and situations of this taxed line are left to the
    // translations of InsereDePara.
    Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
    // The situations typed are the ones the exempt rows of InsereDePara would give (040, 003, 70),
    // so the line can be completed when those rows were not inserted.
    Corrige(f, "ET-7",
            {{"ProdutoPara", "1002"},
             {"CfopPara", "1101"},
             {"IcmsPara", "040"},
             {"IpiPara", "003"},
             {"CofinsPara", "70"}});
  }
  std::string Grade(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, const std::string& de,
                    const std::string& campo) {
    TMemTable* r = f.RxMemoryData;
    // Returns a marker instead of failing, so a comparison in the case shows that the row is
    // missing and not that its field is empty. A row that is found becomes the grid's current one.
    if (!r->Locate("ProdutoDe", Variant(de))) return "<sem linha>";
    return r->FieldByName(campo)->AsString();
  }
  int Conta(const std::string& tabela) { return db.count(tabela); }
  std::string Texto(const std::string& sql) { return db.value(sql).AsString(); }

  // Ten boxes at 100 make 1000.00 and two rolls at 30 make 60.00; the total of 1060.00 is split
  // into two installments of 530.00. By the registered factors the quantities stand for 100 and
  // 1000 stock units. The long complementary text travels in the `cobranca` argument, as NFe has
  // no parameter of its own for it.
  const std::string nfe1 = NFe(
      501,
      {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "10.0000", "100.0000000000", "1000.00", kIcms00},
       {"ET-7", "ETIQUETA TERMICA ROLO", "RL", "2.0000", "30.0000000000", "60.00", kIcms40}},
      "1060.00",
      Duplicatas({{"2024-04-10", "530.00"}, {"2024-05-10", "530.00"}}) + "<infAdic><infCpl>" +
          std::string(6000, 'X') + "</infCpl></infAdic>");
};

// The documents a note settles.
class VinculosV3Test : public MapeamentoV3Test {
 protected:
  // A category of purchases that asks for the given document.
  void CategoriaQueExige(int codigo, const std::string& coluna) {
    // A column name cannot be bound as a parameter, so `coluna` is joined into the SQL and must be
    // an existing column of the category table; it receives 1. `codigo` must be a category the
    // fixture does not have yet, so not 1 or 2.
    db.exec(
        "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, "
        "DESCRICAO, ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO, " +
            coluna + ") VALUES (:C, 'COMPRA COM VINCULO', 1, 0, 1, 0, 1)",
        {{"C", Variant(codigo)}});
    // The exempt translations go in as well, which is why Mapeia can type nothing but materials.
    // Category 5, for example, gets the IDs 501 and 502.
    InsereDePara(db, true, codigo);
  }
  void Escolhe(const std::string& texto) {
    // This only registers the answer, so call it before the action that opens the search. The text
    // is captured by value because Escolhe has already returned when the dialog appears.
    ui.onModal<TF_PesquisaGlobal5>([texto](TF_PesquisaGlobal5& p) {
      p.Word_Search->typeText(texto);
      p.B_Localiza->userClick();
    });
  }
  static void Mapeia(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f) {
    Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
    Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
  }
};

}  // namespace vorta
