// The mapping form of NF-e 3.10 and CT-e 2.00, reached through the XML
// source dialog: a supplier's document becomes an incoming note with its
// items, taxes, titles and purchase-order links in one transaction, what
// the clerk chose is learned, and a folder's file goes to the backup folder
// only once the note is committed.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "edocs/standin/ManagerEdocStandIn.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/tests/PlanCheck.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "incoming/xml/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "platform/core/Classes.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/ui/Forms.h"

namespace vorta {

namespace {

namespace fs = std::filesystem;
using Mapeamento = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

// Issuer of the documents NFe310 builds. ChaveNFe and the constructor's SQL spell the same
// fourteen digits out as literals, so a change here has to be made in both places; otherwise
// entity 151 and the access keys no longer name the note's issuer.
constexpr const char* kCnpjEmbalagensV2 = "77888999000100";
// Issuer of the documents CTe200 builds. Its digits are also written out in the CT-e key prefix
// and in the rows for entity 170 and supplier 70, and the three must agree for a freight note to
// land on supplier 70.
constexpr const char* kCnpjTransportadoraV2 = "33444555000166";
// The plant's own outgoing NF-e a CT-e carries.
constexpr const char* kChaveVenda = "31240311222333000181550010000077001000077001";

// One line of an NF-e, held as the text that goes into the XML. Numbers are therefore written the
// XML way, with a decimal point and no thousands separator. `impostos` is a whole tax fragment
// such as kTributadoV2, and an empty `pedido` or `frete` leaves its element out of the document
// instead of writing it empty.
struct ItemNFeV2 {
  std::string codigo, descricao, unidade, quantidade, unitario, valor, pedido, impostos;
  // Last and defaulted, so that initialisers of eight values still compile. Only the test that
  // merges two lines of one material gives a ninth.
  std::string frete = "";
};

// Taxes of a line worth 1,000.00. The amounts are fixed text, so a line of 530.00 using this
// fragment still declares 180.00 of ICMS. PIS and COFINS carry different situations on purpose for
// the tests: the seeded translations send 01 to 50 and 02 to 70, so the code in the grid tells
// which of the two was looked up.
const char* const kTributadoV2 =
    "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>1000.00</vBC>"
    "<pICMS>18.00</pICMS><vICMS>180.00</vICMS></ICMS00></ICMS>"
    "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>1000.00</vBC><pIPI>0.00</pIPI>"
    "<vIPI>0.00</vIPI></IPITrib></IPI>"
    "<PIS><PISAliq><CST>02</CST><vBC>1000.00</vBC><pPIS>1.65</pPIS><vPIS>16.50</vPIS></PISAliq></PIS>"
    "<COFINS><COFINSAliq><CST>01</CST><vBC>1000.00</vBC><pCOFINS>7.60</pCOFINS>"
    "<vCOFINS>76.00</vCOFINS></COFINSAliq></COFINS>";

// Taxes of an exempt line. The fixture seeds no translation for ICMS 040, IPI 053 or PIS/COFINS
// 06, so the "Para" columns have to be typed for such a line, and a save then has something new to
// learn.
const char* const kIsentoV2 =
    "<ICMS><ICMS40><orig>0</orig><CST>40</CST></ICMS40></ICMS>"
    "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"
    "<PIS><PISNT><CST>06</CST></PISNT></PIS><COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>";

// Builds the 44-digit access key of note `numero`: 25 fixed digits holding state, month, issuer,
// model and series, then the number padded to nine digits, then ten digits that are the same for
// any number. For 501 the middle part is 000000501. The number must have at most nine digits,
// because the padding length is an unsigned subtraction.
std::string ChaveNFe(int numero) {
  const std::string n = std::to_string(numero);
  return "3124037788899900010055001" + std::string(9 - n.size(), '0') + n + "1000000011";
}

std::string NFe310(int numero, const std::vector<ItemNFeV2>& itens, const std::string& total,
                   const std::string& extra) {
  // The lines are built first and placed between the recipient and the totals. `total` becomes
  // both vProd and vNF and is not computed from the lines. The billing group is fixed at two
  // instalments of 530.00, so a note whose total is not 1,060.00 starts with titles that do not
  // match it, and the test must empty or edit them before saving.
  std::string det;
  int n = 0;
  // nItem counts from 1 in the order of `itens`. Two entries with the same product code stay two
  // det elements; joining them into one item is left to the import.
  for (const ItemNFeV2& i : itens)
    det += "<det nItem=\"" + std::to_string(++n) + "\"><prod><cProd>" + i.codigo +
           "</cProd><cEAN></cEAN><xProd>" + i.descricao +
           "</xProd><NCM>48191000</NCM><CFOP>5101</CFOP><uCom>" + i.unidade + "</uCom><qCom>" +
           i.quantidade + "</qCom><vUnCom>" + i.unitario + "</vUnCom><vProd>" + i.valor +
           "</vProd>" + (i.frete.empty() ? "" : "<vFrete>" + i.frete + "</vFrete>") +
           "<indTot>1</indTot>" + (i.pedido.empty() ? "" : "<xPed>" + i.pedido + "</xPed>") +
           "</prod><imposto>" + i.impostos + "</imposto></det>";
  const std::string nNF = std::to_string(numero);
  // The XML is one run of text with no line breaks of its own; the breaks in a document come from
  // `extra`, which goes in last, inside infNFe. The issuer's name holds % and _, both wildcards in
  // an SQL LIKE.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<nfeProc versao=\"3.10\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe>"
         "<infNFe Id=\"NFe" +
         ChaveNFe(numero) +
         "\" versao=\"3.10\"><ide><cUF>31</cUF><mod>55</mod><serie>1</serie><nNF>" + nNF +
         "</nNF><dhEmi>2024-03-10T09:00:00-03:00</dhEmi><tpNF>1</tpNF></ide>"
         "<emit><CNPJ>" +
         kCnpjEmbalagensV2 +
         "</CNPJ><xNome>EMBALAGENS 10%_OFF</xNome><enderEmit><UF>MG</UF></enderEmit></emit>"
         "<dest><CNPJ>11222333000181</CNPJ><xNome>FRIGORIFICO MODELO LTDA</xNome></dest>" +
         det + "<total><ICMSTot><vProd>" + total + "</vProd><vIPI>0.00</vIPI><vNF>" + total +
         "</vNF></ICMSTot></total><transp><modFrete>0</modFrete><vol><esp>CAIXA</esp>"
         "<pesoL>10.000</pesoL><pesoB>12.500</pesoB></vol></transp>"
         "<cobr><dup><nDup>001</nDup><dVenc>2024-04-10</dVenc><vDup>530.00</vDup></dup>"
         "<dup><nDup>002</nDup><dVenc>2024-05-10</dVenc><vDup>530.00</vDup></dup></cobr>" +
         extra + "</infNFe></NFe></nfeProc>";
}

// A CT-e 2.00 of carrier 70 whose freight has the given components and
// billing group, carrying the plant's own NF-e.
std::string CTe200(int numero, const std::string& total,
                   const std::vector<std::pair<std::string, std::string>>& componentes,
                   const std::string& cobranca,
                   const std::string& documentos = std::string("<infNFe><chave>") + kChaveVenda +
                                                   "</chave></infNFe>") {
  // The key in the Id is 31 fixed digits, the number as it stands and ten more digits, so `numero`
  // needs exactly three digits to reach 44: 182 gives ...000000182 followed by 1000000011. Unlike
  // ChaveNFe there is no padding here.
  const std::string n = std::to_string(numero);
  std::string comp;
  // With an empty list no Comp element is written, and the form then shows the freight as a single
  // line described as FRETE, which is the description the tests look up.
  for (const auto& [nome, valor] : componentes)
    comp += "<Comp><xNome>" + nome + "</xNome><vComp>" + valor + "</vComp></Comp>";
  // `total` serves as the freight, the amount receivable and the ICMS base alike, while the ICMS
  // value stays 12.00 whatever the total. `cobranca` may be empty, in which case the CT-e has no
  // billing group and its titles have to come from the carrier's rules.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><CTe>"
         "<infCte Id=\"CTe3124033344455500016657001000000" +
         n +
         "1000000011\" versao=\"2.00\"><ide><cUF>31</cUF><CFOP>5352</CFOP><mod>57</mod>"
         "<serie>1</serie><nCT>" +
         n +
         "</nCT><dhEmi>2024-03-12T08:00:00-03:00</dhEmi><cMunIni>3106200</cMunIni>"
         "<UFIni>MG</UFIni><cMunFim>3106200</cMunFim><UFFim>MG</UFFim>"
         "<toma03><toma>3</toma></toma03></ide><emit><CNPJ>" +
         kCnpjTransportadoraV2 +
         "</CNPJ><xNome>TRANSPORTES MINAS</xNome></emit>"
         "<dest><CNPJ>11222333000181</CNPJ></dest><vPrest><vTPrest>" +
         total + "</vTPrest><vRec>" + total + "</vRec>" + comp +
         "</vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>" + total +
         "</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS></ICMS00></ICMS></imp>"
         "<infCTeNorm><infCarga><vCarga>5000.00</vCarga><proPred>CAIXAS</proPred></infCarga>"
         "<infDoc>" +
         documentos + "</infDoc>" + cobranca + "</infCTeNorm></infCte></CTe></cteProc>";
}

// Fixture for the mapping form. The constructor gives the test its own folder, a document manager
// listening on a local port, the registers the imports read and the source dialog. The helpers
// then either go through that dialog as the clerk would (PeloDialogo and the two built on it) or
// work on a form made directly with CriaParaDocumento.
class MapeamentoV2Test : public IncomingTest {
 protected:
  MapeamentoV2Test() {
    // TMPDIR must be set, since a null result of getenv cannot become a path. The folder is named
    // after the running test, which keeps the files of different tests apart.
    pasta = fs::path(std::getenv("TMPDIR")) /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Files left by an earlier run go first; an old XML or backup would otherwise satisfy, or
    // spoil, the checks that a file exists or does not.
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    // The key store points into the test's folder before the dialog is created, so nothing is read
    // from or written to the machine's own one. The destructor takes the variable away again.
    setenv("VORTA_KEYSTORE", (pasta / "registro.ini").c_str(), 1);
    // Group, user and password must be the ones written to VORTA_NFE.PARAMETROS below, because the
    // import logs on with that row. The manager has to be up by then too, as its port is part of
    // the same row.
    manager.AceitaConta({"11222333000181", "7", "xmluser", "s3nha"});
    // Statements run in list order, so parents come before the rows that refer to them: entity 170
    // before supplier 70, units before materials. The conversion factors drive many expected
    // figures: material 1001 counts 10 units to a CX and 1002 counts 500 to an RL, so 10 CX become
    // 100 units and 2 RL become 1,000. Inserts without a column list depend on the tables' column
    // order.
    for (const std::string& sql : std::vector<std::string>{
             "UPDATE VORTA_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = 31 WHERE UF = 'MG'",
             "UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = '77888999000100', ATIVA = 1 "
             "WHERE ID_ENTIDADE = 151",
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, UF, "
             "ATIVA) VALUES (170, 170, 'TRANSPORTES MINAS', '33444555000166', 'MG', 1)",
             "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
             "UF, SITUACAO) VALUES (70, 170, 'TRANSPORTES MINAS', '33.444.555/0001-66', 'MG', 'A')",
             "INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, XML_HOST, XML_PORTA, XML_GRUPO, "
             "XML_USUARIO, XML_SENHA, EDOC_DELIMITADOR, IDENTIFICACAO_AMBIENTE_NFE) VALUES "
             "(1, '127.0.0.1', " +
                 std::to_string(manager.Porta()) + ", '7', 'xmluser', 's3nha', '|', 2)",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO, "
             "NOME) VALUES (3, 1, 'ALMOXARIFADO CENTRAL', 'ALMOXARIFADO CENTRAL')",
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
             "('UN', 'UNIDADE'), ('CX', 'CAIXA'), ('RL', 'ROLO'), ('SV', 'SERVICO')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "SITUACAO, "
             "CODIGO_ALMOXARIFADO, APLICACAO_DIRETA) VALUES "
             "(1001, 'CAIXA PAPELAO 60X40', 'UN', 'D', 3, 0), "
             "(1002, 'ETIQUETA TERMICA', 'UN', 'D', 3, 0), "
             "(2001, 'FRETE SOBRE COMPRAS', 'SV', 'D', 3, 0), "
             "(2002, 'PEDAGIO SOBRE COMPRAS', 'SV', 'D', 3, 0)",
             "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
             "FATOR_CONVERSAO) VALUES (1001, 'CX', 10), (1002, 'RL', 500), (2001, 'SV', 1), "
             "(2002, 'SV', 1)",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(1001, 3, 1), (1002, 3, 1), (2001, 3, 1), (2002, 3, 1)",
             "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, "
             "SEQUENCIAL_ESPECIE_DEFAULT) VALUES (1, 4)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, "
             "CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('000', 1, 0), ('040', 2, 0)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 1), ('003', 2)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO) VALUES ('50', 1, 0), ('70', 2, 0)",
             // The entry CFOPs the plant registers, and what the category
             // already translates for this supplier's codes.
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
             "TIPO_NATUREZA) VALUES ('1101', 'COMPRA', 'E', 'DE'), ('2101', 'COMPRA FORA', 'E', "
             "'FE'), ('1352', 'FRETE', 'E', 'DE'), ('5101', 'VENDA', 'S', 'DE')",
             "INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 1, '5101', '1101')",
             "INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (102, 1, '5352', '1352')",
             "INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (101, 1, '000', '000')",
             "INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (101, 1, '050', '000')",
             "INSERT INTO VORTA_MAT.DEPARA_ST_PIS_COFINS VALUES (101, 1, '01', '50')",
             "INSERT INTO VORTA_MAT.DEPARA_ST_PIS_COFINS VALUES (102, 1, '02', '70')",
             "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
             "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES "
             "(1, 51, 1001, 'CX-100')",
             // Order 2024/15, its document number written as its year and
             // number, as the plant writes it.
             "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
             "CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_ORDEM) VALUES (15, 2024, 1, 51, '2024/15')",
         })
      db.exec(sql);
    // The dialog is created once the database is filled, and it is put in the global pointer as
    // well as in the fixture. Application owns it, so the fixture does not free it; a test that
    // wants no dialog has to free it and clear `dialogo` itself.
    F_Dados_XML_Novo = dialogo = make<TF_Dados_XML_Novo>(&Application(), "F_Dados_XML_Novo");
  }
  ~MapeamentoV2Test() override { unsetenv("VORTA_KEYSTORE"); }
  // Silent mode is switched off before the base class tears down, however the test ended, so an
  // import that stopped halfway through a silent run does not leave it on.
  void TearDown() override {
    ImportacaoSilenciosa = false;
    IncomingTest::TearDown();
  }

  // The clerk imports through the source dialog and works the mapping form
  // it opens with `pessoa`.
  void PeloDialogo(const std::function<void(TF_Dados_XML_Novo&)>& origem,
                   const std::function<void(Mapeamento&)>& pessoa) {
    // Both handlers have to be in place before the window they serve opens, because a modal call
    // does not return until its window closes. So the dialog's handler is registered before
    // ImportaXML, and the mapping form's from inside the dialog, before `origem` clicks the import
    // button.
    ui.onModal<TF_Dados_XML_Novo>([&](TF_Dados_XML_Novo& d) {
      ui.onModal<Mapeamento>([&](Mapeamento& f) {
        pessoa(f);
        // A successful save closes the form by itself, while a refused one leaves it open. Closing
        // only a visible form lets `pessoa` end either way.
        if (f.Visible()) f.Close();
      });
      origem(d);
      d.Close();
    });
    // Blocks until the dialog's handler has closed it, so when PeloDialogo returns the import is
    // over and the database can be checked. The 1 is the company the notes are entered for.
    dialogo->ImportaXML(nullptr, 1);
  }
  // The dialog fetches the XML from the document manager by this key, so the test must have handed
  // it over with XmlFornecedor under the same key beforehand.
  void NFePorChave(const std::string& chave, const std::function<void(Mapeamento&)>& pessoa) {
    PeloDialogo(
        [&](TF_Dados_XML_Novo& d) {
          d.edt_ChaveAcesso->SetText(chave);
          d.B_Importa->userClick();
        },
        pessoa);
  }
  void CTeDaPasta(const std::string& chave, const std::function<void(Mapeamento&)>& pessoa) {
    PeloDialogo(
        [&](TF_Dados_XML_Novo& d) {
          // The two radio groups switch the dialog to CT-e and to reading from a folder. They are
          // set before the edits, since the choice decides what the edits mean.
          d.RGPTIPO->userSelect(1);
          d.RGTipoImportacao->userSelect(1);
          // Two edits with nearly the same name: in folder mode edt_ChaveAcesso holds the path of
          // the source folder, while edtChaveAcesso below holds the key of the document to import.
          // Swapping them would search a folder named like a key.
          d.edt_ChaveAcesso->SetText((pasta / "entrada").string());
          d.edtCaminhoBackup->SetText((pasta / "backup").string());
          d.edtChaveAcesso->SetText(chave);
          d.B_Importa->userClick();
        },
        pessoa);
  }

  static void Categoria(Mapeamento& f, int categoria) {
    // The date goes in first, because leaving the category field is what maps the lines. SetText
    // alone does not count as leaving the field, so the exit handler is called by hand; until it
    // accepts a category the grid has no rows.
    f.edt_Data->SetText("15/03/2024");
    f.edt_CategoriaEntrada->SetText(std::to_string(categoria));
    f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada);
  }
  // What the clerk types on the line whose `chave` column holds `valor`.
  static void Corrige(Mapeamento& f, const std::string& chave, const std::string& valor,
                      const std::vector<std::pair<std::string, std::string>>& campos) {
    // Writes to the dataset directly instead of typing in the cells, so the checks of the cell
    // editor are not run. That is why IpiPara may be given as "3" here and end up stored as 003,
    // while the same text typed through Digita is refused. The field order is kept, and callers
    // that map a material put ProdutoPara first.
    TMemTable* r = f.RxMemoryData;
    // ASSERT leaves this helper only, not the test that called it: on an unknown line the failure
    // is recorded and the caller goes on.
    ASSERT_TRUE(r->Locate(chave, Variant(valor))) << valor;
    for (const auto& [campo, texto] : campos) {
      // Each field gets an edit and a post of its own, so what the form derives from one field is
      // in the row before the next is written.
      r->Edit();
      r->FieldByName(campo)->SetAsString(texto);
      // The material's consequences, such as its description, unit and converted quantity, hang on
      // this handler, which a plain field assignment does not call.
      if (campo == "ProdutoPara") f.rxmDataProdutoChange();
      // The handler above may already have posted the row, so the post is made only if the row is
      // still being edited.
      if (r->State() == dsEdit) r->Post();
    }
  }
  static std::string Grade(Mapeamento& f, const std::string& chave, const std::string& valor,
                           const std::string& campo) {
    // Reading a cell moves the grid's current row to the line found, which matters to code that
    // then works on the current record.
    TMemTable* r = f.RxMemoryData;
    // A text no column holds, so a line that is not there fails the comparison and is not mistaken
    // for an empty cell.
    if (!r->Locate(chave, Variant(valor))) return "<sem linha>";
    return r->FieldByName(campo)->AsString();
  }
  // Gives each title as value and approval flag, in table order: a title of 530 not yet approved
  // reads "530,00:0". The loop leaves the table at its end, so a caller that wants the first title
  // must call First again.
  static std::vector<std::string> Titulos(Mapeamento& f) {
    std::vector<std::string> t;
    TMemTable* r = f.RxMTitulos;
    for (r->First(); !r->Eof(); r->Next())
      t.push_back(FormatFloat("0.00", r->FieldByName("Valor")->AsFloat()) + ":" +
                  r->FieldByName("Aprovado")->AsString());
    return t;
  }
  // A bought NF-e `numero` of a hundred boxes worth 1,000.00, loaded on the
  // mapping form with the incoming-note list open and one title of the
  // whole note.
  Mapeamento* CaixasCompradas(int numero) {
    // The list is opened first because the form is created with it as owner. That is what makes
    // the save go on to the detail screen; forms owned by Application in the other tests just
    // save.
    AbreLista();
    const std::string nfe = NFe310(numero,
                                   {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "10.0000",
                                     "100.0000", "1000.00", "", kTributadoV2}},
                                   "1000.00", "");
    auto* f = Mapeamento::CriaParaDocumento(lista, nfe, "NFE", 1, "MG", ChaveNFe(numero), 0);
    f->CarregaDadosNotaFiscal();
    Categoria(*f, kCompra);
    // The document brings two titles of 530.00, 1,060.00 together, against a note of 1,000.00. The
    // first is raised to the whole 1,000.00 and the last removed, in that order; the delete relies
    // on there being two, since with one it would drop the title just edited.
    f->RxMTitulos->First();
    f->RxMTitulos->Edit();
    f->RxMTitulos->FieldByName("Valor")->SetValue(Variant(1000.0));
    f->RxMTitulos->Post();
    f->RxMTitulos->Last();
    f->RxMTitulos->Delete();
    return f;
  }
  std::string Texto(const std::string& sql) { return db.value(sql).AsString(); }
  int Conta(const std::string& tabela) { return db.count(tabela); }
  // Written in binary so that the bytes on disk are those of `texto`, which the backup copy is
  // later compared with. The stream is a temporary and is closed at the end of its statement,
  // before the path is returned to anyone who might open the file.
  std::string EscreveNaPasta(const std::string& nome, const std::string& texto) {
    fs::create_directories(pasta / "entrada");
    std::ofstream(pasta / "entrada" / nome, std::ios::binary) << texto;
    return (pasta / "entrada" / nome).string();
  }

  // The test's own folder. It holds the key store and, for imports from disk, the subfolders
  // entrada and backup.
  fs::path pasta;
  // Answers the dialog's requests for supplier XML. A document has to be registered here before
  // the import asks for it.
  edoc::ManagerEdocStandIn manager;
  // The same object as the global F_Dados_XML_Novo while the fixture's dialog exists. PeloDialogo
  // uses it without a check, so it must not be null there.
  TF_Dados_XML_Novo* dialogo = nullptr;
};

// The whole path in one test: the XML is registered with the manager, fetched by key, mapped in
// part from what is already learned, completed by hand and saved. CX-100 has its material and
// translations seeded and needs no typing; ET-7 has none, so what is typed for it is what the last
// queries expect to find learned.
TEST_F(MapeamentoV2Test, ASupplierNFeFromTheDialogIsSavedWholeAndItsMappingLearned) {
  // Longer than what a short text column would keep, its lines ended by LF.
  const std::string nfe = NFe310(
      501,
      {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "10.0000", "100.0000", "1000.00", "2024/15",
        kTributadoV2},
       {"ET-7", "ETIQUETA TERMICA ROLO", "RL", "2.0000", "30.0000", "60.00", "2024/99", kIsentoV2}},
      "1060.00", "<infAdic>\n<infCpl>" + std::string(6000, 'X') + "</infCpl>\n</infAdic>\n");
  manager.XmlFornecedor(ChaveNFe(501), nfe);
  NFePorChave(ChaveNFe(501), [&](Mapeamento& f) {
    EXPECT_EQ(f.Caption, "Importação de XML CTe 2.00 e NFe 3.10");
    EXPECT_EQ(f.L_Remetente->Caption, "EMBALAGENS 10%_OFF");
    EXPECT_EQ(f.edt_DataEmi->Text(), "10/03/2024");
    // The titles come with the document, before a category is chosen, and start unapproved.
    EXPECT_EQ(Titulos(f), (std::vector<std::string>{"530,00:0", "530,00:0"}));
    Categoria(f, kCompra);
    ASSERT_EQ(f.RxMemoryData->RecordCount(), 2);
    // The learned material and the category's translations.
    EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "ProdutoPara"), "1001");
    // Ten CX at 10 units each.
    EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "QuantidadeConvertida"), "100");
    // The grid shows quantities, money and rates in their own formats.
    for (const auto& [campo, mostrado] :
         std::vector<std::pair<std::string, std::string>>{{"ProdutoQtde", "10,00"},
                                                          {"ProdutoValor", "1.000,00"},
                                                          {"QuantidadeConvertida", "100,000"},
                                                          {"AliquotaIcms", "18,00"}})
      EXPECT_EQ(f.RxMemoryData->FieldByName(campo)->DisplayText(), mostrado) << campo;
    // Grade and Locate move the lines' table, not this one, but Titulos left the titles at their
    // end, so the cursor is brought back to a real row before its text is read.
    f.RxMTitulos->First();
    EXPECT_EQ(f.RxMTitulos->FieldByName("Valor")->DisplayText(), "530,00");
    // The codes sit under their band; what the clerk fills is yellow.
    auto* grade = dynamic_cast<TcxGridDBBandedTableView*>(f.cxGrid1DBBandedTableView1);
    ASSERT_TRUE(grade);
    for (const auto& [campo, banda, cor] : std::vector<std::tuple<std::string, std::string, int>>{
             {"ProdutoDe", "Itens", clWindow},
             {"ProdutoPara", "Material", 14811135},
             {"CfopDe", "CFOP", clWindow},
             {"IpiPara", "IPI", 14811135}}) {
      TcxGridDBColumn* c = grade->GetColumnByFieldName(campo);
      EXPECT_EQ(grade->Bands.at(c->Position.BandIndex).Caption, banda) << campo;
      EXPECT_EQ(grade->CellStyle(0, c).Color, cor) << campo;
    }
    EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "CfopPara"), "1101");
    // The document's IPI situation 50 is looked up with three digits, as 050, and the seeded row
    // turns it into 000.
    EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "IpiPara"), "000");
    // PIS 02 and COFINS 01: the column shows the situation the translation
    // was looked up with, and what the clerk fixes there is what is learned.
    EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "CofinsDe"), "01");
    EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "CofinsPara"), "50");
    EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "ProdutoPara"), "");
    // The order the item names by year and number is linked; the unknown
    // one is dropped.
    EXPECT_EQ(f.Memo_OrdemCompra->Lines.Items(), (std::vector<std::string>{"2024/15"}));
    // Each of these five columns was left blank or unusable for ET-7, and the save refuses a line
    // whose "Para" codes are not filled in.
    Corrige(f, "ProdutoDe", "ET-7",
            {{"ProdutoPara", "1002"},
             {"CfopPara", "1101"},
             {"IcmsPara", "040"},
             {"IpiPara", "3"},
             {"CofinsPara", "70"}});
    // The message is announced before the click, because the box appears while the save is still
    // running. The same order holds for the other saves below.
    ui.expectBox("Documento 501 - Dados Importados com sucesso.");
    f.B_Grava->userClick();
    EXPECT_FALSE(f.Visible());
  });

  // No WHERE is needed, as this is the only note in the table. The supplier is 51, reached from
  // the issuer's CNPJ, and the total is the document's 1,060.00.
  EXPECT_EQ(Texto("SELECT NOTA_ENTRADA || '|' || ESPECIE || '|' || CODIGO_FORNECEDOR || '|' || "
                  "VALOR_TOTAL || '|' || TIPO_FRETE || '|' || IMPORTADA || '|' || CHAVE_ACESSO_NFE "
                  "FROM VORTA_MAT.NOTA_ENTRADA"),
            "501|NFe|51|1060|C|1|" + ChaveNFe(501));
  // Guards the comparison that follows: with a short document, a column that cuts long text would
  // pass unnoticed.
  ASSERT_GT(nfe.size(), 6000u);
  EXPECT_EQ(Texto("SELECT ARQUIVO_XML FROM VORTA_MAT.NOTA_ENTRADA"), nfe);
  // For CX-100, 10 × 10 gives 100 units and the document's 180 of ICMS is credited; for ET-7, 2 ×
  // 500 gives 1,000 units and, being exempt, no credit and no ICMS.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(CODIGO_MATERIAL || ':' || QUANTIDADE || ':' || "
                  "VALOR_MERCADORIA || ':' || CODIGO_NATUREZA_OPERACAO || ':' || CREDITA_ICMS || "
                  "':' || VALOR_ICMS_NFE, ' ') FROM (SELECT * FROM VORTA_MAT.ITEM_ENTRADA ORDER BY "
                  "CODIGO_MATERIAL)"),
            "1001:100:1000:1101:1:180 1002:1000:60:1101:0:0");
  // A title's number is the note's number and the instalment, 501-1 and 501-2, read here by due
  // date.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(NUMERO_TITULO || ':' || VALOR || ':' || CODIGO_FORNECEDOR, "
                  "' ') FROM (SELECT * FROM VORTA_FIN.TITULO_PAGAR ORDER BY DATA_VENCIMENTO)"),
            "501-1:530:51 501-2:530:51");
  EXPECT_EQ(Texto("SELECT ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA FROM "
                  "VORTA_MAT.ORDEM_COMPRA_ENTREGUE"),
            "2024/15");
  // Learned for the supplier's next note.
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL FROM VORTA_MAT.MATERIAL_FORNECEDOR WHERE "
                  "CODIGO_FORNECEDOR = 51 AND CODIGO_MATERIAL_FORNECEDOR = 'ET-7'"),
            "1002");
  EXPECT_EQ(Texto("SELECT CODIGO_ST_PARA FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA WHERE "
                  "CODIGO_ST_DE = '040'"),
            "040");
  // The clerk's "3" was completed to three digits on its way to the table, and the document's 53
  // was learned as 053.
  EXPECT_EQ(Texto("SELECT CODIGO_SITUACAO_IPI_PARA FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI "
                  "WHERE CODIGO_SITUACAO_IPI_DE = '053'"),
            "003");
  EXPECT_EQ(Texto("SELECT CODIGO_ST_PIS_COFINS_PARA FROM VORTA_MAT.DEPARA_ST_PIS_COFINS WHERE "
                  "CODIGO_ST_PIS_COFINS_DE = '06'"),
            "70");
}

// A second register entry with the issuer's CNPJ, which learned the same
// supplier code as another material: every import of the CNPJ goes to the
// same supplier (the lowest code), and maps and learns with that
// supplier's codes only.
// This layout's items keep the document's figures: the net value is the
// goods less the discount plus the expenses, without the IPI, and the PIS
// base and the PIS/COFINS rates are the document's, whatever rates the
// translated situation has of its own.
TEST_F(MapeamentoV2Test, AnItemKeepsTheDocumentsNetValueAndPisCofins) {
  // Rates of 2 and 9 are given to the situation the translation leads to, so that 1,65 and 7,6 in
  // the grid can only have come from the document.
  db.exec(
      "UPDATE VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SET ALIQ_PIS_NAO_CUMULATIVO = 2, "
      "ALIQ_COFINS_NAO_CUMULATIVO = 9 WHERE CODIGO_SITUACAO_PIS_COFINS = '50'");
  // The fixed tax text declares no IPI, so 50.00 is put into it. If the text in kTributadoV2 were
  // rearranged, the search would find nothing and the line would silently keep a zero IPI.
  const std::string impostos = StringReplace(kTributadoV2, "<pIPI>0.00</pIPI><vIPI>0.00</vIPI>",
                                             "<pIPI>5.00</pIPI><vIPI>50.00</vIPI>", false, false);
  auto* f = Mapeamento::CriaParaDocumento(
      &Application(),
      NFe310(520,
             {{"CX-100", "CAIXA PAPELAO", "CX", "10.0000", "100.0000", "1000.00", "", impostos}},
             "1050.00", ""),
      "NFE", 1, "MG", "", 0);
  f->CarregaDadosNotaFiscal();
  // typeAndLeave runs the field's exit handler itself, which Categoria has to call separately. The
  // date still has to come before the category.
  f->edt_Data->typeAndLeave("15/03/2024");
  f->edt_CategoriaEntrada->typeAndLeave(std::to_string(kCompra));
  std::string figuras;
  for (const char* campo : {"ProdutoValorLiquido", "ValorIPI", "CofinsPara", "AliquotaPis",
                            "BaseCalculoPIS", "ValorPIS", "AliquotaCofins", "ValorCofins"})
    figuras += Grade(*f, "ProdutoDe", "CX-100", campo) + " ";
  // The net value stays 1000 although the line has 50 of IPI. PIS is 1.65% of 1000, or 16,5, and
  // COFINS 7.6%, or 76, as the document states them.
  EXPECT_EQ(figuras, "1000 50 50 1,65 1000 16,5 7,6 76 ");
  f->Free();
}

// Supplier 49 is added with the CNPJ supplier 51 already has, and with CX-100 learned as material
// 1002 where 51 learned 1001. The import must settle on 49, the lower code, for the note, the
// mapping and the learning alike. One entry is written with punctuation and the entity without, so
// both spellings are in play.
TEST_F(MapeamentoV2Test, TwoSuppliersSharingTheIssuersCNPJMapWithTheNotesOwn) {
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, UF, "
           "ATIVA) VALUES (152, 152, 'EMBALAGENS FILIAL', '77888999000100', 'MG', 1)",
           "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
           "UF, SITUACAO) VALUES (49, 152, 'EMBALAGENS FILIAL', '77.888.999/0001-00', 'MG', 'A')",
           "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
           "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES "
           "(2, 49, 1002, 'CX-100')",
       })
    db.exec(sql);
  const std::string nfe = NFe310(511,
                                 {{"CX-100", "ETIQUETA TERMICA ROLO", "RL", "2.0000", "500.0000",
                                   "1000.00", "", kTributadoV2}},
                                 "1000.00", "");
  manager.XmlFornecedor(ChaveNFe(511), nfe);
  NFePorChave(ChaveNFe(511), [&](Mapeamento& f) {
    // Known as soon as the form is open, before a category is chosen; the name shown is the
    // register's, not the one in the XML.
    EXPECT_EQ(f.codigo_fornecedor, 49);
    EXPECT_EQ(f.L_Remetente->Caption, "EMBALAGENS FILIAL");
    Categoria(f, kCompra);
    EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "ProdutoPara"), "1002");
    // The document's titles come to 1,060.00 and the note to 1,000.00, which the save would
    // refuse. A note with no titles at all is accepted, so the table is emptied wherever titles
    // are not the subject.
    f.RxMTitulos->EmptyTable();
    ui.expectBox("Documento 511 - Dados Importados com sucesso.");
    f.B_Grava->userClick();
  });
  EXPECT_EQ(Texto("SELECT CODIGO_FORNECEDOR || ':' || (SELECT GROUP_CONCAT(CODIGO_MATERIAL) FROM "
                  "VORTA_MAT.ITEM_ENTRADA) FROM VORTA_MAT.NOTA_ENTRADA"),
            "49:1002");
  // One row per supplier, as before the import: saving wrote no second entry for CX-100 and left
  // the one of supplier 51 alone.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(CODIGO_FORNECEDOR || '>' || CODIGO_MATERIAL, ' ') FROM "
                  "(SELECT * FROM VORTA_MAT.MATERIAL_FORNECEDOR ORDER BY CODIGO_FORNECEDOR)"),
            "49>1002 51>1001");
}

// A document unit the material does not convert yet is learned from the
// factor the clerk gave, so the supplier's next note converts by itself.
TEST_F(MapeamentoV2Test, AnUnknownDocumentUnitIsLearnedWithTheClerksFactor) {
  // The unit is in lower case in the document, while the conversion is expected under 'PC', so the
  // save also has to bring it to upper case. Material 1002 starts out with a factor for RL alone.
  const std::string nfe =
      NFe310(512, {{"ET-7", "ETIQUETA TERMICA", "pc", "4.0000", "15.0000", "60.00", "", kIsentoV2}},
             "60.00", "");
  auto* f = Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(512), 0);
  f->CarregaDadosNotaFiscal();
  Categoria(*f, kCompra);
  Corrige(*f, "ProdutoDe", "ET-7",
          {{"ProdutoPara", "1002"},
           {"CfopPara", "1101"},
           {"IcmsPara", "040"},
           {"IpiPara", "3"},
           {"CofinsPara", "70"}});
  TcxGridDBTableView* grade = f->cxGrid1DBBandedTableView1;
  // The factor is typed into the cell, not set on the dataset, because it is the editor's route
  // that recomputes the converted quantity: 4 × 25 = 100.
  grade->userTypeCell(0, grade->GetColumnByFieldName("FatorConversao"), "25");
  EXPECT_EQ(Grade(*f, "ProdutoDe", "ET-7", "QuantidadeConvertida"), "100");
  f->RxMTitulos->EmptyTable();
  ui.expectBox("Documento 512 - Dados Importados com sucesso.");
  f->B_GravaClick(f->B_Grava);
  f->Free();
  EXPECT_EQ(Texto("SELECT QUANTIDADE FROM VORTA_MAT.ITEM_ENTRADA"), "100");
  EXPECT_EQ(
      Texto(
          "SELECT FATOR_CONVERSAO FATOR FROM VORTA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = 1002 "
          "AND UNIDADE_MEDIDA_CONVERSAO = 'PC'"),
      "25");
}

// The stock quantity of an item is the document's quantity in the stock
// units of its unit of purchase, unless the category has the clerk give it;
// then it is the quantity of the grid.
TEST_F(MapeamentoV2Test, TheStockQuantityFollowsTheCategorysRule) {
  // One document is saved twice under the two settings. Two rolls of 500 give 1000 in the grid
  // both times; the difference is in the second stored quantity, QUANTIDADE_UND.
  const std::string nfe =
      NFe310(517, {{"ET-7", "ETIQUETA TERMICA", "RL", "2.0000", "30.0000", "60.00", "", kIsentoV2}},
             "60.00", "");
  for (const char* informa : {"0", "1"}) {
    SCOPED_TRACE(informa);
    // The second pass saves the same note number again, so the first pass's rows are removed,
    // items before the note they belong to. What the first pass taught stays, which does no harm
    // as the codes are typed again.
    db.exec("DELETE FROM VORTA_MAT.ITEM_ENTRADA");
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA");
    db.exec(std::string("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET "
                        "INFORMAR_QTDE_AUX_MOV_ESTOQUE = ") +
            informa);
    auto* f = Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(517), 0);
    f->CarregaDadosNotaFiscal();
    Categoria(*f, kCompra);
    Corrige(*f, "ProdutoDe", "ET-7",
            {{"ProdutoPara", "1002"},
             {"CfopPara", "1101"},
             {"IcmsPara", "040"},
             {"IpiPara", "3"},
             {"CofinsPara", "70"},
             {"UnidadeMaterial", "UN"}});
    // Checked before the save to show that the grid counts the same under either setting, and that
    // choosing UN as the unit did not change the quantity.
    EXPECT_EQ(Grade(*f, "ProdutoDe", "ET-7", "QuantidadeConvertida"), "1000");
    f->RxMTitulos->EmptyTable();
    ui.expectBox("Documento 517 - Dados Importados com sucesso.");
    f->B_GravaClick(f->B_Grava);
    f->Free();
    // Two rolls bought by the unit: two units in stock, or the 1,000 labels
    // the grid counted.
    EXPECT_EQ(Texto("SELECT QUANTIDADE || ':' || QUANTIDADE_UND FROM VORTA_MAT.ITEM_ENTRADA"),
              std::string(informa) == "0" ? "1000:2" : "1000:1000");
  }
}

// With the incoming-note list open, the items' average cost is recomputed
// in the save's transaction and the new note opens on the detail screen.
TEST_F(MapeamentoV2Test, TheSavedNoteIsRecostedAndOpensOnTheDetail) {
  Mapeamento* f = CaixasCompradas(701);
  // Filled inside the detail screen's handler and compared after the save, since the screen no
  // longer exists by then.
  double custo = 0;
  ui.expectBox("Documento 701 - Dados Importados com sucesso.");
  // The detail screen opens from within the save, so its handler is set before the click. It
  // leaves without saving, which keeps the stored item as the import wrote it.
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    EXPECT_EQ(d.Nota()->FieldByName("NOTA_ENTRADA")->AsString(), "701");
    custo = d.Q_Item_Entrada->FieldByName("VALOR_UNITARIO")->AsFloat();
    SaiSemGravar(d, d.Nota());
  });
  f->B_GravaClick(f->B_Grava);
  f->Free();
  // The credited ICMS, PIS and COFINS come off the 1,000.00 the item was
  // written with: (1000 - 180 - 16.50 - 76) over 100 units.
  const double gravado = db.value("SELECT VALOR_UNITARIO FROM VORTA_MAT.ITEM_ENTRADA").AsFloat();
  EXPECT_DOUBLE_EQ(gravado, 7.275);
  // The screen already shows the reduced cost, so the recomputation had been done by the time it
  // read the item.
  EXPECT_DOUBLE_EQ(custo, 7.275);
  // The list behind has been refreshed and stands on the new note.
  EXPECT_EQ(lista->Q_Nota_Entrada->FieldByName("NOTA_ENTRADA")->AsString(), "701");
}

// Whichever statement fails, the note is saved with its items, taxes,
// titles and learned mapping, or not at all; the detail it then opens on
// changes nothing.
TEST_F(MapeamentoV2Test, AnImportedDocumentIsSavedWholeOrNotAtAll) {
  Mapeamento* f = CaixasCompradas(703);
  // Describes one save to the shared all-or-nothing check: how to carry it out, the message that
  // means it succeeded, and a condition that must hold between notes and their taxes.
  FaultedSave save;
  save.Name = "a supplier NF-e imported with the NF-e 3.10 mapping form";
  save.Success = "Dados Importados com sucesso.";
  save.Invariants = {kNotaSemTributacao};
  // The expected box and the detail screen's handler are registered inside the lambda, so a run of
  // the save brings its own and does not depend on what an earlier one used up.
  save.Save = [&] {
    ui.expectBox("Documento 703 - Dados Importados com sucesso.");
    ui.onModal<TF_Nota_Entrada_Detalhe_Novo>(
        [&](TF_Nota_Entrada_Detalhe_Novo& d) { SaiSemGravar(d, d.Nota()); });
    f->B_Grava->userClick();
  };
  ExpectWholeOrNothing(save);
  f->Free();
}

// Two supplier lines of one material become one item: quantities, values
// and freight add up, the rates stay those of a line.
TEST_F(MapeamentoV2Test, LinesOfOneMaterialBecomeOneItem) {
  // Both lines are the same product, so both map to 1001. They differ in freight alone, 5.00 and
  // 7.00, which makes the sum distinguishable from either line's own figure.
  const std::string nfe = NFe310(702,
                                 {{"CX-100", "CAIXA PAPELAO", "CX", "10.0000", "100.0000",
                                   "1000.00", "", kTributadoV2, "5.00"},
                                  {"CX-100", "CAIXA PAPELAO", "CX", "10.0000", "100.0000",
                                   "1000.00", "", kTributadoV2, "7.00"}},
                                 "2012.00", "");
  auto* f = Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(702), 0);
  f->CarregaDadosNotaFiscal();
  Categoria(*f, kCompra);
  f->RxMTitulos->EmptyTable();
  ui.expectBox("Documento 702 - Dados Importados com sucesso.");
  f->B_GravaClick(f->B_Grava);
  f->Free();
  // With COUNT(*) at 1, each MAX is simply that row's value: 100 + 100 units, 1000 + 1000 of
  // goods, 5 + 7 of freight and 180 + 180 of ICMS, while the rate stays 18 and does not become 36.
  EXPECT_EQ(Texto("SELECT COUNT(*) || ':' || MAX(QUANTIDADE) || ':' || MAX(VALOR_MERCADORIA) || "
                  "':' || MAX(VALOR_FRETE) || ':' || MAX(ICMS) || ':' || MAX(VALOR_ICMS_NFE) FROM "
                  "VORTA_MAT.ITEM_ENTRADA"),
            "1:200:2000:12:18:360");
}

// A line the clerk left without a quantity is refused on a purchase and on
// a customer's return alike; only a complementary note, which may carry
// value alone, takes it, as an item of no quantity worth its whole value.
TEST_F(MapeamentoV2Test, ALineWithoutQuantityIsTakenOnlyOnAComplementaryNote) {
  const std::string nfe = NFe310(
      703, {{"CX-100", "CAIXA PAPELAO", "CX", "10.0000", "100.0000", "1000.00", "", kTributadoV2}},
      "1000.00", "");
  // The packaging supplier also buys from the plant, so it may return goods.
  db.exec(
      "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF) "
      "VALUES (61, 151, 'EMBALAGENS 10%_OFF', '77.888.999/0001-00', 'MG')");
  const std::string recusa =
      " - Atenção! Existem itens sem quantidade informada!\r\nPara "
      "gravar o item é necessário que a quantidade esteja preenchida! Por Favor Verifique os itens!";
  // A purchase, a return and a complementary note, each with the message expected or none if it
  // saves.
  struct Caso {
    const char* nome;
    int categoria;
    int complemento;
    std::string erro;  // empty: saved
  };
  // The case that saves is last. The refused ones check that the tables are empty, which would
  // fail if a note had already been stored.
  const Caso casos[] = {
      {"purchase", kCompra, 0, recusa},
      {"customer's return", kDevolucao, 0, recusa},
      {"complementary note", kCompra, 1, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Sets the flag on all categories at once, so it holds whichever category the case then
    // chooses.
    db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET NOTA_COMPLEMENTO = " +
            std::to_string(c.complemento));
    auto* f = Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(703), 0);
    f->CarregaDadosNotaFiscal();
    Categoria(*f, c.categoria);
    f->RxMTitulos->EmptyTable();
    // The return category translates none of the supplier's codes: the clerk types them.
    Corrige(*f, "ProdutoDe", "CX-100",
            {{"CfopPara", "1101"},
             {"IcmsPara", "000"},
             {"IpiPara", "000"},
             {"CofinsPara", "50"},
             {"QuantidadeConvertida", "0"}});
    // Makes sure the zero is in the grid before saving; if the form had recalculated it back to
    // 100, the refusal would be looked for on a valid line.
    ASSERT_EQ(Grade(*f, "ProdutoDe", "CX-100", "QuantidadeConvertida"), "0");
    if (c.erro.empty()) {
      ui.expectBox("Documento 703 - Dados Importados com sucesso.");
      f->B_GravaClick(f->B_Grava);
      // The unit value is the whole 1000, so the import does not divide the value by the quantity
      // when that is zero.
      EXPECT_EQ(Texto("SELECT QUANTIDADE || ':' || VALOR_UNITARIO FROM VORTA_MAT.ITEM_ENTRADA"),
                "0:1000");
    } else {
      // The check's box first; then the import fails as any failure does.
      ui.expectBox(c.erro).withCaption("Informação");
      try {
        f->B_GravaClick(f->B_Grava);
        ADD_FAILURE() << "saved";
      } catch (const Exception& e) {
        // The check's own text was in the box. What reaches the caller is the import's general
        // failure message, wrapped around the abort the check ended with.
        EXPECT_EQ(e.Message(), "Importação não realizada!\r\rOperation aborted");
      }
      EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 0);
      EXPECT_EQ(Conta("VORTA_MAT.ITEM_ENTRADA"), 0);
    }
    f->Free();
  }
}

// The dates and the category are checked as the screen shows them: a
// category the clerk chose and then cleared is no category, and the note is
// not saved under the one chosen before.
TEST_F(MapeamentoV2Test, TheDatesAndTheCategoryAreCheckedAsTheScreenShowsThem) {
  const std::string nfe = NFe310(
      704, {{"CX-100", "CAIXA PAPELAO", "CX", "10.0000", "100.0000", "1000.00", "", kTributadoV2}},
      "1000.00", "");
  // The fields as they stand when the save is pressed, after a valid date and category had been
  // entered and mapped.
  struct Caso {
    const char* nome;
    const char* entrada;
    const char* categoria;  // typed after category 1 was chosen
    std::string erro;
  };
  const Caso casos[] = {
      {"no entry date", "", "1", " - Operação não realizada! Data Entrada deve ser informada"},
      {"category cleared", "15/03/2024", "",
       " - Operação não realizada! Categoria de Entrada deve ser informada."},
      {"category 0", "15/03/2024", "0",
       " - Operação não realizada! Categoria de Entrada deve ser informada."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto* f = Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(704), 0);
    // Frees the form at the end of each pass of the loop, also if something in the pass throws.
    ScopeExit libera([f] { f->Free(); });
    f->CarregaDadosNotaFiscal();
    // A valid category is chosen first so that the form has something to remember. Without that,
    // the cleared field would be tested against a form that never had a category.
    Categoria(*f, kCompra);
    f->RxMTitulos->EmptyTable();
    f->edt_Data->SetText(c.entrada);
    f->edt_CategoriaEntrada->SetText(c.categoria);
    // Leaving the field again is what lets the form notice the new text; neither a blank nor a 0
    // raises anything at this point, only at the save.
    f->edt_CategoriaEntradaExit(f->edt_CategoriaEntrada);
    // The box alone says it: the save ends there.
    ui.expectBox(c.erro).withCaption(".:: Informação ::.");
    // The bare abort gets through here, with no "Importação não realizada!" around it, so these
    // checks come before the part of the save that wraps its failures.
    EXPECT_THROW(f->B_GravaClick(f->B_Grava), EAbort);
    EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 0);
  }
}

// Under the automatic incoming tax a material's item takes the rules of its
// first line, and keeps its ICMS situation in both of its columns.
TEST_F(MapeamentoV2Test, AnItemTakesTheRulesOfItsFirstLineAndKeepsItsIcmsSituationTwice) {
  // Sets up automatic tax rules for CFOP 1101 with PIS/COFINS situation 50. The ICMS rule that
  // results is number 31, as read from the grid below, and the saved item shows 32 and 33 for the
  // other two.
  RegrasImpostoAutomatico(1101, "50", 1.65, 7.6);
  // Two lines of 530.00 make 1,060.00, which the document's two titles already add up to, so this
  // test can leave the titles as they are.
  const std::string nfe =
      NFe310(703,
             {{"CX-100", "CAIXA PAPELAO", "CX", "5.3000", "100.0000", "530.00", "", kTributadoV2},
              {"CX-100", "CAIXA PAPELAO", "CX", "5.3000", "100.0000", "530.00", "", kTributadoV2}},
             "1060.00", "");
  // Entered on a day of the automatic tax when the form is shown.
  auto* mapeamento =
      Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(703), 0);
  // The date has to be there before ShowModal, because the automatic tax is decided as the form
  // appears and a later date would not switch it on.
  mapeamento->edt_Data->SetText("15/03/2024");
  ui.onModal<Mapeamento>([&](Mapeamento& f) {
    ASSERT_TRUE(f.vImpostoEntradaAutomatico);
    Categoria(f, kCompra);
    TMemTable* r = f.RxMemoryData;
    // Reads the rule on the first line, the one the merged item is expected to follow.
    r->First();
    EXPECT_EQ(r->FieldByName("id_parametro_imp_ent_ICMS")->AsInteger(), 31);
    // The second line was mapped by rules that have changed since.
    r->Last();
    // Rule number 99 is put on the second line, well above the real 31, 32 and 33. If the item
    // took the last line's rules, or the highest, the 99 would show in the result.
    r->Edit();
    for (const char* campo : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI",
                              "id_parametro_imp_ent_PISCOFINS"})
      r->FieldByName(campo)->SetAsFloat(99);
    r->Post();
    ui.expectBox("Documento 703 - Dados Importados com sucesso.");
    f.B_Grava->userClick();
  });
  mapeamento->ShowModal();
  mapeamento->Free();
  // One item from two lines, with the first line's rules, and the situation 000 in both of the
  // item's ICMS situation columns.
  EXPECT_EQ(Texto("SELECT COUNT(*) || ':' || MAX(ID_PARAMETRO_IMP_ENT_ICMS) || ':' || "
                  "MAX(ID_PARAMETRO_IMP_ENT_IPI) || ':' || MAX(ID_PARAMETRO_IMP_ENT_PISCOFINS) || "
                  "':' || MAX(CODIGO_SITUACAO_TRIBUTARIA) || ':' || MAX(SITUACAO_TRIBUTARIA_ICMS) "
                  "FROM VORTA_MAT.ITEM_ENTRADA"),
            "1:31:32:33:000:000");
}

// The titles' local company: the user's own for the company, else the
// company's payables parameter, else the company itself.
TEST_F(MapeamentoV2Test, TheTitlesLocalCompanyFallsBackOnTheCompanysPayablesParameter) {
  // The user's local company is stored under the connected user's name, so the name is asked of
  // the database and not written into the test.
  const std::string usuario = Texto("SELECT USER FROM DUAL");
  struct Caso {
    const char* nome;
    bool doUsuario, parametro;
    int local;
  };
  // The first case has both rows present with different companies, 7 and 5, and so shows that the
  // user's own goes first. The other two take away one source at a time.
  const Caso casos[] = {
      {"the user's own", true, true, 7},
      {"the payables parameter", false, true, 5},
      {"the company itself", false, false, 1},
  };
  int numero = 710;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The settings and titles of the previous case are cleared. With old titles left in, the
    // DISTINCT below would list two companies.
    db.exec("DELETE FROM VORTA_FIN.PARAMETRO_LOCAL_COBRANCA");
    db.exec("DELETE FROM VORTA_FIN.PARAMETROS");
    db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR");
    if (c.doUsuario)
      db.exec(
          "INSERT INTO VORTA_FIN.PARAMETRO_LOCAL_COBRANCA (USUARIO, CODIGO_EMPRESA, "
          "CODIGO_EMPRESA_LOCAL) VALUES (:U, 1, 7)",
          {{"U", Variant(usuario)}});
    if (c.parametro)
      db.exec(
          "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL_TIT_PAGAR) "
          "VALUES (1, 5)");
    // The notes of earlier cases stay in the database, so each case imports a new number: 711, 712
    // and 713.
    const int n = ++numero;
    // The goods are worth 1,060.00, equal to the two instalments, so the titles pass the total
    // check unedited. Here they must be saved, since their company is what is tested.
    manager.XmlFornecedor(ChaveNFe(n), NFe310(n,
                                              {{"CX-100", "CAIXA PAPELAO", "CX", "10.6000",
                                                "100.0000", "1060.00", "", kTributadoV2}},
                                              "1060.00", ""));
    NFePorChave(ChaveNFe(n), [&](Mapeamento& f) {
      Categoria(f, kCompra);
      ui.expectBox("Documento " + std::to_string(n) + " - Dados Importados com sucesso.");
      f.B_Grava->userClick();
    });
    EXPECT_EQ(Texto("SELECT GROUP_CONCAT(DISTINCT CODIGO_EMPRESA_LOCAL) FROM "
                    "VORTA_FIN.TITULO_PAGAR"),
              std::to_string(c.local));
  }
}

// Titles of a CT-e: the instalments of the billing group's invoice, each
// with its own value (the invoice itself when it has none), or the
// carrier's instalment rules, whose last instalment takes what the others
// left. Either way the titles add up to the freight.
TEST_F(MapeamentoV2Test, CTeTitlesComeFromItsBillingOrTheCarriersInstalments) {
  // Returns a reference to a form made on the heap, which the caller has to Free. The key is
  // passed empty.
  auto abre = [&](const std::string& xml) -> Mapeamento& {
    auto* f = Mapeamento::CriaParaDocumento(&Application(), xml, "CTE", 1, "MG", "", 0);
    f->CarregaDadosNotaFiscal();
    return *f;
  };
  // The invoice of 100.01 is the sum of 40.00 and 60.01. With uneven instalments, splitting the
  // invoice in equal parts or repeating vOrig on each title would show.
  const std::string fatura =
      "<cobr><fat><nFat>9</nFat><vOrig>100.01</vOrig></fat>"
      "<dup><nDup>1</nDup><dVenc>2024-04-12</dVenc><vDup>40.00</vDup></dup>"
      "<dup><nDup>2</nDup><dVenc>2024-05-12</dVenc><vDup>60.01</vDup></dup></cobr>";
  auto& f = abre(CTe200(180, "100.01", {}, fatura));
  EXPECT_EQ(Titulos(f), (std::vector<std::string>{"40,00:0", "60,01:0"}));
  f.Free();
  // The same invoice with no dup element: the whole value becomes one title.
  auto& s = abre(
      CTe200(180, "100.01", {}, "<cobr><fat><nFat>9</nFat><vOrig>100.01</vOrig></fat></cobr>"));
  EXPECT_EQ(Titulos(s), (std::vector<std::string>{"100,01:0"}));
  s.Free();

  // Three settings are needed before the carrier's rules apply: the freight closing switched on in
  // the configuration, the category marked as freight, and the carrier of entity 170 tied to rule
  // set 5.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1");
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, CODIGO_TRANSPORTADORA, "
      "ID_ENTIDADE, RAZAO_SOCIAL, ID_TRANSP_PARAMETROS_REGRAS, CRITERIO_APROVACAO_PARCELAS) VALUES "
      "(1, 1, 170, 'TRANSPORTES MINAS LTDA', 5, 'S')");
  struct Caso {
    const char* nome;
    const char* criterio;
    std::vector<std::pair<int, double>> parcelas;
    std::string total;
    std::vector<std::string> titulos;
  };
  // In the first case 40% of 100.01 is 40.004, kept as 40.00, and the last title takes the other
  // 60.01. In the second, two titles of 33.33 leave 33.34 for the third. The flag after the colon
  // marks the title approved in advance: the first one when there are several, none when it is
  // alone.
  const Caso casos[] = {
      {"first approved in advance", "S", {{1, 40}, {2, 60}}, "100.01", {"40,00:1", "60,01:0"}},
      // This layout generation approves the first whatever the criterion.
      {"the last takes the remainder",
       "T",
       {{1, 33.33}, {2, 33.33}, {3, 33.33}},
       "100.00",
       {"33,33:1", "33,33:0", "33,34:0"}},
      {"shares past the total", "T", {{1, 70}, {2, 40}, {3, 10}}, "100.00", {"70,00:1", "40,00:0"}},
      {"a single instalment is not approved", "S", {{1, 100}}, "100.00", {"100,00:0"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The instalments of the previous case are removed before the new ones are added under the
    // same rule set, and the ids start again at 1.
    db.exec("DELETE FROM VORTA_VEN.TRANSP_PARAMETROS_PARCELAS");
    db.exec(std::string("UPDATE VORTA_VEN.TRANSPORTADORA SET CRITERIO_APROVACAO_PARCELAS = '") +
            c.criterio + "'");
    int id = 0;
    for (const auto& [numero, percentual] : c.parcelas)
      db.exec("INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS VALUES (:I, 5, :N, :P, 30)",
              {{"I", Variant(++id)}, {"N", Variant(numero)}, {"P", Variant(percentual)}});
    // No billing group this time, so the titles have to come from the carrier's rules. They depend
    // on the category being a freight one, hence they are read after it is chosen.
    auto& g = abre(CTe200(181, c.total, {}, ""));
    Categoria(g, kCompra);
    EXPECT_EQ(Titulos(g), c.titulos);
    // Titles made by the carrier's rules are not for the clerk to extend.
    EXPECT_FALSE(g.btnIncluiTitulo->Enabled());
    g.Free();
  }
}

// The titles' pop-up adds a CT-e title (Ins) and deletes the current one
// (Ctrl+Del) as the buttons do; an NF-e's titles are the document's.
TEST_F(MapeamentoV2Test, TheTitlesPopupAddsAndDeletesOnlyACTesTitles) {
  struct Caso {
    const char* especie;
    std::string xml;
    int inicial, depoisDeIns, depoisDeDel;
  };
  // The CT-e starts with the one title of its invoice, gains one and loses one. The NF-e starts
  // with its two instalments and keeps two throughout.
  const Caso casos[] = {
      {"CTE",
       CTe200(186, "90.00", {}, "<cobr><fat><nFat>1</nFat><vOrig>90.00</vOrig></fat></cobr>"), 1, 2,
       1},
      {"NFE",
       NFe310(514, {{"ET-7", "ETIQUETA", "RL", "2.0000", "30.0000", "60.00", "", kIsentoV2}},
              "60.00", ""),
       2, 2, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.especie);
    auto* f = Mapeamento::CriaParaDocumento(&Application(), c.xml, c.especie, 1, "MG", "", 0);
    f->CarregaDadosNotaFiscal();
    TPopupMenu* menu = f->cxGridTitulos->PopupMenu;
    ASSERT_TRUE(menu);
    EXPECT_EQ(f->RxMTitulos->RecordCount(), c.inicial);
    // Sends the shortcut to the menu as a key press would, so both the menu item's key and whether
    // it is enabled are put to the test.
    menu->IsShortCut(TextToShortCut("Ins"));
    EXPECT_EQ(f->RxMTitulos->RecordCount(), c.depoisDeIns);
    // F3 on a title's supplier opens the supplier search.
    f->viewTitulos->SetFocusedColumn(f->viewTitulos->GetColumnByFieldName("Fornecedor"));
    // The handler picks the carrier's row by name and double-clicks it. Supplier 70 must then be
    // in the current title, for an NF-e too, so the paid supplier can be changed even where titles
    // cannot be added.
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      ASSERT_TRUE(p.Query->Locate("Razão Social", Variant("TRANSPORTES MINAS")));
      p.DBGrid1DblClick(p.DBGrid1);
    });
    Word f3 = 114;
    f->cxGridTitulos->OnKeyDown(f->cxGridTitulos, f3, {});
    EXPECT_EQ(f->RxMTitulos->FieldByName("Fornecedor")->AsString(), "70");
    // On the CT-e this is the title added above, or the one left if none had been; the delete
    // takes the current row, so the cursor is placed first.
    f->RxMTitulos->Last();
    menu->IsShortCut(TextToShortCut("Ctrl+Del"));
    EXPECT_EQ(f->RxMTitulos->RecordCount(), c.depoisDeDel);
    f->Free();
  }
}

// The file is imported twice. The first attempt fails late, after the note and its items are
// written, and must leave the database and the folder as they were. Then a different CT-e is saved
// without the dialog, which must not move this file. The second attempt saves, and the file's move
// is checked at the very moment the success box comes up.
TEST_F(MapeamentoV2Test, ACTeFromAFolderIsMovedToBackupOnlyOnceItsNoteIsCommitted) {
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1 WHERE "
      "SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  // The CT-e names a document by kChaveVenda. This row gives that key number 77001, shown in the
  // grid of related documents, and sequence 9001, stored as the link.
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, SERIE, "
      "NUMERO_DOCUMENTO, TIPO_DOCUMENTO, SEQUENCIAL_NOTA) VALUES (1, 1, :CHAVE, '1', 77001, 1, "
      "9001)",
      {{"CHAVE", Variant(kChaveVenda)}});
  // Written out in full, it must equal the key CTe200(182, ...) puts in the Id. It is part of the
  // file's name as well, and it is what the dialog is asked for.
  const std::string chave = "31240333444555000166570010000001821000000011";
  const std::string cte = CTe200(182, "250.00", {{"Frete Peso", "220.00"}, {"PEDAGIO", "30.00"}},
                                 "<cobr><fat><nFat>182</nFat><vOrig>250.00</vOrig></fat></cobr>");
  const std::string arquivo = EscreveNaPasta("cte_" + chave + ".xml", cte);
  // The backup keeps the file's name and changes just the folder.
  const fs::path backup = pasta / "backup" / fs::path(arquivo).filename();

  // The work on the form is the same in both attempts, so it is kept in one place. Each component
  // of the freight is a line, worth 220.00 and 30.00, and the related document is already listed
  // before anything is typed.
  auto mapeia = [&](Mapeamento& f) {
    Categoria(f, kCompra);
    ASSERT_EQ(f.RxMemoryData->RecordCount(), 2);
    EXPECT_EQ(Grade(f, "ProdutoDescricao", "PEDAGIO", "ProdutoValor"), "30");
    EXPECT_EQ(Grade(f, "ProdutoDescricao", "Frete Peso", "CfopPara"), "1352");
    ASSERT_EQ(f.RxMemoryDocRelacionados->RecordCount(), 1);
    EXPECT_EQ(f.RxMemoryDocRelacionados->FieldByName("Nota")->AsString(), "77001");
    // The description is used to find the line, as both components come from the same CT-e. The
    // toll is given the exempt situation 040 and the freight the taxed 000, so the two lines are
    // learned with different codes.
    Corrige(f, "ProdutoDescricao", "Frete Peso",
            {{"ProdutoPara", "2001"}, {"IcmsPara", "000"}, {"IpiPara", "3"}, {"CofinsPara", "70"}});
    Corrige(f, "ProdutoDescricao", "PEDAGIO",
            {{"ProdutoPara", "2002"},
             {"CfopPara", "1352"},
             {"IcmsPara", "040"},
             {"IpiPara", "3"},
             {"CofinsPara", "70"}});
  };
  // Refused once the note and its items are written: the title is paid to
  // an inactive supplier. Everything goes back and the file stays.
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 150");
  // The title is turned over to the inactive supplier after the mapping is complete, so the
  // earlier checks pass and the failure comes while titles are being written. The exception is
  // caught inside the handler, and PeloDialogo then closes the form left open.
  CTeDaPasta(chave, [&](Mapeamento& f) {
    mapeia(f);
    f.RxMTitulos->First();
    f.RxMTitulos->Edit();
    f.RxMTitulos->FieldByName("Fornecedor")->SetValue(Variant(kBoiGordo));
    f.RxMTitulos->Post();
    ui.expectDlg(mtError, "inativado").containing();
    EXPECT_THROW(f.B_GravaClick(f.B_Grava), Exception);
  });
  // The freight parameters are part of the same transaction as the note, so nothing is learned
  // from an import that failed.
  for (const char* tabela :
       {"VORTA_MAT.NOTA_ENTRADA", "VORTA_MAT.ITEM_ENTRADA", "VORTA_MAT.PARAMETRO_IMPORT_XML_CTE"})
    EXPECT_EQ(Conta(tabela), 0) << tabela;
  EXPECT_TRUE(fs::exists(arquivo));
  EXPECT_FALSE(fs::exists(backup));
  // A note another caller imports meanwhile leaves the dialog's file alone.
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 150");
  {
    // Created directly, with its own CT-e number and no folder behind it. If the pending file were
    // remembered globally and moved by whichever note is saved next, this save would take it.
    auto* outra = Mapeamento::CriaParaDocumento(
        &Application(),
        CTe200(184, "90.00", {}, "<cobr><fat><nFat>1</nFat><vOrig>90.00</vOrig></fat></cobr>"),
        "CTE", 1, "MG", "", 0);
    outra->CarregaDadosNotaFiscal();
    Categoria(*outra, kCompra);
    Corrige(*outra, "ProdutoDescricao", "FRETE",
            {{"ProdutoPara", "2001"}, {"IcmsPara", "000"}, {"IpiPara", "3"}, {"CofinsPara", "70"}});
    ui.expectBox("Documento 184 - Dados Importados com sucesso.");
    outra->B_GravaClick(outra->B_Grava);
    outra->Free();
  }
  EXPECT_TRUE(fs::exists(arquivo));

  CTeDaPasta(chave, [&](Mapeamento& f) {
    mapeia(f);
    // The file moves once the note is in the database, before the clerk is
    // told.
    AoPerguntar durante(ui, "Documento 182 - Dados Importados com sucesso.", [&] {
      EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA", "NOTA_ENTRADA = 182"), 1);
      EXPECT_FALSE(fs::exists(arquivo));
    });
    f.B_Grava->userClick();
    // Without this, a box that never appeared would skip the checks in the lambda and let the test
    // pass.
    EXPECT_TRUE(durante.Executou());
  });
  EXPECT_FALSE(fs::exists(arquivo));
  // The backup is compared by content, so a file that was merely created or cut short would not
  // do.
  EXPECT_EQ(ReadFileText(backup.string()), cte);
  // Note 184 is in the tables too, so the queries from here on are narrowed to the note of CT-e
  // 182 by its sequence.
  const std::string nota = db.value(
                                 "SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA "
                                 "WHERE NOTA_ENTRADA = 182")
                               .AsString();
  EXPECT_EQ(Texto("SELECT ESPECIE || '|' || CODIGO_FORNECEDOR || '|' || VALOR_TOTAL || '|' || "
                  "VALOR_SERVICO FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 182"),
            "CTe|70|250|250");
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(CODIGO_MATERIAL || ':' || VALOR_MERCADORIA, ' ') FROM "
                  "(SELECT * FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                  nota + " ORDER BY CODIGO_MATERIAL)"),
            "2001:220 2002:30");
  EXPECT_EQ(Texto("SELECT NUMERO_TITULO || ':' || VALOR || ':' || CODIGO_FORNECEDOR FROM "
                  "VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                  nota),
            "182-1:250:70");
  // S marks the link to an outgoing note of the plant, followed by that note's sequence and key.
  EXPECT_EQ(Texto("SELECT TIPO || ':' || NOTA_SAIDA_RELACIONADA || ':' || CHAVE_ACESSO FROM "
                  "VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                  nota),
            std::string("S:9001:") + kChaveVenda);
  // Every component teaches its own freight parameter, though the other
  // import already taught one in this session.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(MATERIAL_DESCRICAO_DE || ':' || CODIGO_MATERIAL, ' ') FROM "
                  "(SELECT * FROM VORTA_MAT.PARAMETRO_IMPORT_XML_CTE ORDER BY "
                  "MATERIAL_DESCRICAO_DE)"),
            "FRETE:2001 FRETE PESO:2001 PEDAGIO:2002");
}

// What the clerk types beside the lines is checked as it is stored.
TEST_F(MapeamentoV2Test, TitlesAndCostSharesTakeOnlyRegisteredCodes) {
  // Three accounts, each belonging to another company: 3101 to company 1, 3201 to company 5 and
  // 3301 to company 7. With the branch rows below, they tell looking up to the head company from
  // looking down to a branch.
  db.exec(
      "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
      "DESCRICAO) VALUES (1, 1, 3101, 'MATERIAL DE EMBALAGEM'), (2, 5, 3201, 'FRETES'), "
      "(3, 7, 3301, 'FRETES DA FILIAL')");
  // Company 1 is a branch of 5 and has a branch 7 of its own.
  db.exec(
      "INSERT INTO VORTA_FIS.FILIAL (CODIGO_EMPRESA_FILIAL, CODIGO_EMPRESA) VALUES (1, 5), (7, 1)");
  db.exec("INSERT INTO VORTA_GER.OBJETO_CUSTO VALUES (12, 'EXPEDICAO', 1)");
  const std::string nfe = NFe310(801,
                                 {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "10.0000", "100.0000",
                                   "1000.00", "2024/15", kTributadoV2}},
                                 "1060.00", "");
  auto* f = Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(801), 0);
  f->CarregaDadosNotaFiscal();
  Categoria(*f, kCompra);
  // Edits the current row of either table and posts it in one go, so a check sees the row with all
  // its fields set, such as an account together with its value.
  auto poe = [](TMemTable* t, std::vector<std::pair<const char*, Variant>> campos) {
    t->Edit();
    for (const auto& [campo, valor] : campos) t->FieldByName(campo)->SetValue(valor);
    t->Post();
  };
  // The table is held by pointer, which is why the list of cases is built after the form exists
  // and after the first share has been added.
  struct Caso {
    const char* nome;
    TMemTable* tabela;
    std::vector<std::pair<const char*, Variant>> campos;
    std::string erro;  // empty: stored
  };
  // Adds a share for the line the grid is on and fills in that line's material by itself.
  f->BIncluirDistribuicaoClick(nullptr);
  EXPECT_EQ(f->RxMDistribuicaoCusto->FieldByName("ProdutoPara")->AsString(), "1001");
  // Cases run on the same two rows, and a stored case changes what the following ones start from.
  // The last one stores account 3101 and object 12, which the final checks expect to find
  // described by name. Account 3201 is accepted because company 5 is the head of company 1, and
  // 3301 is not, because 7 is below it.
  const Caso casos[] = {
      {"title paid to another supplier", f->RxMTitulos, {{"Fornecedor", Variant(kBoiGordo)}}, ""},
      {"title to no supplier",
       f->RxMTitulos,
       {{"Fornecedor", Variant(999)}},
       " - Fornecedor não existe!"},
      {"account without value",
       f->RxMDistribuicaoCusto,
       {{"CodigoContaContabil", Variant(3101)}, {"Valor", Variant(0.0)}},
       "É necessário informar o Valor! "},
      {"unknown account",
       f->RxMDistribuicaoCusto,
       {{"CodigoContaContabil", Variant(3999)}, {"Valor", Variant(10.0)}},
       " - Conta Contábil não existe!"},
      {"account of the head company",
       f->RxMDistribuicaoCusto,
       {{"CodigoContaContabil", Variant(3201)}, {"Valor", Variant(10.0)}},
       ""},
      {"account of a branch of the company",
       f->RxMDistribuicaoCusto,
       {{"CodigoContaContabil", Variant(3301)}, {"Valor", Variant(10.0)}},
       " - Conta Contábil não existe!"},
      {"unknown cost object",
       f->RxMDistribuicaoCusto,
       {{"CodigoContaContabil", Variant(3101)},
        {"Valor", Variant(10.0)},
        {"CodigoObjetoCusto", Variant("99")}},
       " - Objeto de Custo não existe!"},
      {"registered account and cost object",
       f->RxMDistribuicaoCusto,
       {{"CodigoContaContabil", Variant(3101)},
        {"Valor", Variant(10.0)},
        {"CodigoObjetoCusto", Variant("12")}},
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each refusal in its own box (an error dialog for the missing value),
    // and the row is not stored.
    if (c.erro == "É necessário informar o Valor! ")
      ui.expectDlg(mtError, c.erro);
    else if (!c.erro.empty())
      ui.expectBox(c.erro).withCaption(c.tabela == f->RxMTitulos ? "Títulos"
                                                                 : "Distribuição de Custo");
    // Reaching the line after the post means the row was stored, which is right only for a case
    // without a message; an abort is right only for one with it.
    try {
      poe(c.tabela, c.campos);
      EXPECT_EQ(c.erro, "");
    } catch (const EAbort&) {
      EXPECT_NE(c.erro, "");
      // A refused post leaves the row in edit with the bad values. Cancelling puts the stored ones
      // back, so the next case starts from a row at rest.
      c.tabela->Cancel();
    }
  }
  // The title still shows the supplier of the first case, although code 999 was tried on it
  // afterwards.
  EXPECT_EQ(f->RxMTitulos->FieldByName("RazaoSocial")->AsString(), "FRIGORIFICO BOI GORDO");
  EXPECT_EQ(f->RxMDistribuicaoCusto->FieldByName("ContaContabil")->AsString(),
            "MATERIAL DE EMBALAGEM");
  EXPECT_EQ(f->RxMDistribuicaoCusto->FieldByName("ObjetoCusto")->AsString(), "EXPEDICAO");
  // "Limpar" empties the order list only.
  f->B_LimpaOCClick(nullptr);
  EXPECT_TRUE(f->Memo_OrdemCompra->Lines.Items().empty());
  EXPECT_EQ(f->RxMemoryOrdemCompra->RecordCount(), 1);
  f->Free();
}

// With a plant's years of notes, items and titles, loading, mapping and
// saving an NF-e and a CT-e read only the rows they name.
TEST_F(MapeamentoV2Test, TheImportSeeksItsRowsAtPlantScale) {
  // Loads table statistics of a plant's size and returns the names of the large tables, the ones
  // SemVarreduras then watches for full reads.
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1 WHERE "
      "SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  const std::string nfe =
      NFe310(901,
             {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "10.0000", "100.0000", "1000.00",
               "2024/15", kTributadoV2},
              {"ET-7", "ETIQUETA TERMICA ROLO", "RL", "2.0000", "30.0000", "60.00", "", kIsentoV2}},
             "1060.00", "");
  // Loading, mapping and saving both happen inside the lambda, so their statements are all
  // watched. The NF-e's titles match its 1,060.00 and the CT-e's its 250.00, so the saves run
  // through the titles as well.
  SemVarreduras(db.connection(), grandes, {}, [&] {
    auto* f = Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(901), 0);
    f->CarregaDadosNotaFiscal();
    Categoria(*f, kCompra);
    Corrige(*f, "ProdutoDe", "ET-7",
            {{"ProdutoPara", "1002"},
             {"CfopPara", "1101"},
             {"IcmsPara", "040"},
             {"IpiPara", "3"},
             {"CofinsPara", "70"}});
    ui.expectBox("Documento 901 - Dados Importados com sucesso.");
    f->B_GravaClick(f->B_Grava);
    f->Free();
    auto* g = Mapeamento::CriaParaDocumento(
        &Application(),
        CTe200(902, "250.00", {}, "<cobr><fat><nFat>1</nFat><vOrig>250.00</vOrig></fat></cobr>"),
        "CTE", 1, "MG", "", 0);
    g->CarregaDadosNotaFiscal();
    Categoria(*g, kCompra);
    Corrige(*g, "ProdutoDescricao", "FRETE",
            {{"ProdutoPara", "2001"}, {"IcmsPara", "000"}, {"IpiPara", "3"}, {"CofinsPara", "70"}});
    ui.expectBox("Documento 902 - Dados Importados com sucesso.");
    g->B_GravaClick(g->B_Grava);
    g->Free();
  });
  // Confirms that both notes were really stored; an import that stopped early would have read
  // little and passed for the wrong reason.
  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 2);
}

// The paper notes a CT-e carries are related to the new note: a
// producer's note found by its own day, number, series and total, the
// others written as the CT-e names them.
TEST_F(MapeamentoV2Test, APaperNoteTheCTeCarriesIsRelatedByItsOwnData) {
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1 WHERE "
      "SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  // Notes 41 and 42 share day, number and series and differ in total, 1500 against 999, so the
  // total has to decide. Notes 43 and 44 are equal in all four, and what tells them apart is the
  // access key given to 44 below.
  db.exec(
      "INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, "
      "NUMERO_NOTA_FISCAL_PRODUTOR, SERIE, ESPECIE, DATA_EMISSAO, VALOR_TOTAL) VALUES "
      "(41, 1234, '1', 'NFP', :D, 1500), (42, 1234, '1', 'NFP', :D, 999), "
      "(43, 555, '2', 'NFP', :D, 80), (44, 555, '2', 'NFP', :D, 80)",
      {{"D", Variant(TDateTime(45352.0))}});  // 01/03/2024
  // 44 is the producer's electronic note of the same number: not the paper
  // one the CT-e names.
  db.exec(
      "UPDATE VORTA_PEC.NOTA_FISCAL_PRODUTOR SET CHAVE_ACESSO = "
      "'50240312345678000199550010000005551000005551' WHERE ID_NOTA_FISCAL_PRODUTOR = 44");
  // Builds one paper note of a CT-e. Day, taxes and CFOP are the same for all; model, series,
  // number and value are what the test varies.
  auto papel = [](const std::string& mod, const std::string& serie, const std::string& numero,
                  const std::string& valor) {
    return "<infNF><mod>" + mod + "</mod><serie>" + serie + "</serie><nDoc>" + numero +
           "</nDoc><dEmi>2024-03-01</dEmi><vBC>0.00</vBC><vICMS>0.00</vICMS><vBCST>0.00</vBCST>"
           "<vST>0.00</vST><vProd>" +
           valor + "</vProd><vNF>" + valor + "</vNF><nCFOP>5101</nCFOP></infNF>";
  };
  // The second note declares a value of 0, yet the row it must find is worth 80: a paper note that
  // states no value is matched by day, number and series alone.
  const std::string cte =
      CTe200(183, "90.00", {}, "<cobr><fat><nFat>1</nFat><vOrig>90.00</vOrig></fat></cobr>",
             papel("04", "1", "1234", "1500.00") + papel("04", "2", "555", "0") +
                 papel("01", "3", "777", "200.00"));
  auto* f = Mapeamento::CriaParaDocumento(&Application(), cte, "CTE", 1, "MG", "", 0);
  f->CarregaDadosNotaFiscal();
  // The related documents are read from the CT-e on loading, before there is a category.
  ASSERT_EQ(f->RxMemoryDocRelacionados->RecordCount(), 3);
  Categoria(*f, kCompra);
  Corrige(*f, "ProdutoDescricao", "FRETE",
          {{"ProdutoPara", "2001"}, {"IcmsPara", "000"}, {"IpiPara", "3"}, {"CofinsPara", "70"}});
  ui.expectBox("Documento 183 - Dados Importados com sucesso.");
  f->B_GravaClick(f->B_Grava);
  f->Free();
  // The first two are found in the producers' register and stored by id, 41 and 43, with no series
  // or number. The third has model 01 and nothing in the register, so it is stored as typed in the
  // CT-e, series 3 and number 777.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(TIPO || ':' || MODELO || ':' || "
                  "IFNULL(ID_NOTA_FISCAL_PRODUTOR, '-') || ':' || IFNULL(SERIE, '-') || ':' || "
                  "IFNULL(NUMERO_DOCUMENTO, '-'), ' ') FROM (SELECT * FROM "
                  "VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS)"),
            "R:NFP:41:-:- R:NFP:43:-:- I:NF:-:3:777");
}

// Driven without being shown, as a bulk CT-e import does: the learned
// freight parameter maps the CT-e and the note is saved without a dialog; a
// refused check raises its message. The automatic incoming tax is weighed
// when the form is shown, before the entry date is set, so the mapping
// stays the learned one.
TEST_F(MapeamentoV2Test, DrivenWithoutShowingItSavesOrRaisesTheRefusal) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D",
          {{"D", Variant(TDateTime(45292.0))}});  // 01/01/2024
  // The freight parameter that is learned by hand in the folder test is seeded here, with
  // material, unit and tax codes. It is what lets the line be complete without anyone typing.
  db.exec(
      "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, "
      "CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, "
      "ALIQUOTA_COFINS) VALUES (1, 1, 'FRETE', 2001, 'SV', '000', 12, '003', 0, '70', 0, 0)");
  const std::string cte =
      CTe200(185, "90.00", {}, "<cobr><fat><nFat>1</nFat><vOrig>90.00</vOrig></fat></cobr>");
  // A new form for each attempt, freed also when the import throws, which the first attempt is
  // meant to do.
  auto importa = [&](double categoria) {
    auto* f = Mapeamento::CriaParaDocumento(&Application(), cte, "CTE", 1, "MG", "", 0);
    ScopeExit libera([f] { f->Free(); });
    f->ImportaSilenciosamente(TDateTime(kHoje), categoria);
  };
  try {
    // Goes first, so that an empty table afterwards proves the refusal wrote nothing. The message
    // is that of the check itself, without the text a failed save adds.
    importa(0);
    ADD_FAILURE() << "saved";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), " - Operação não realizada! Categoria de Entrada deve ser informada.");
  }
  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 0);
  importa(kCompra);
  // The part after the last colon is empty: no automatic rule was applied, though the seeded start
  // date, 01/01/2024, lies before the entry date.
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL || ':' || CODIGO_NATUREZA_OPERACAO || ':' || "
                  "CODIGO_SITUACAO_TRIBUTARIA || ':' || ID_PARAMETRO_IMP_ENT_ICMS FROM "
                  "VORTA_MAT.ITEM_ENTRADA"),
            "2001:1352:000:");
}

// The category is searched by its name and maps the items; one that does not
// exist is refused with the information box, maps nothing and may be typed
// again; driven without the form shown, the refusal is raised.
TEST_F(MapeamentoV2Test, TheCategoryIsSearchedByNameAndAnUnknownOneMapsNothing) {
  const std::string nfe = NFe310(
      516, {{"ET-7", "ETIQUETA", "RL", "2.0000", "30.0000", "60.00", "", kIsentoV2}}, "60.00", "");
  auto* f = Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(516), 0);
  f->CarregaDadosNotaFiscal();
  f->edt_Data->SetText("15/03/2024");
  // Set by hand and not through Categoria, because here the exit handler is expected to throw.
  f->edt_CategoriaEntrada->SetText("99");
  ui.expectBox(" - Categoria de entrada não cadastrada").withCaption(".:: Informação ::.");
  EXPECT_THROW(f->edt_CategoriaEntradaExit(f->edt_CategoriaEntrada), EAbort);
  EXPECT_TRUE(f->RxMemoryData->IsEmpty());
  // The refused code is not remembered as the current category, so leaving the field again is
  // treated as a new choice.
  EXPECT_EQ(f->old_Categoria, 0);
  ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
    EXPECT_EQ(p.ComboBox2->Text(), "Contendo");
    ASSERT_TRUE(p.Query->Locate("Código", Variant(kCompra)));
    p.DBGrid1DblClick(p.DBGrid1);
  });
  // Opens the search, whose handler checks that it matches by part of the name and picks the
  // purchase category. Picking it does what leaving the field does: the code is in the edit and
  // the line is mapped.
  f->b_Pesquisa->userClick();
  EXPECT_EQ(f->edt_CategoriaEntrada->Text(), std::to_string(kCompra));
  EXPECT_EQ(f->RxMemoryData->RecordCount(), 1);
  f->Free();

  // A second form, because the first has been through the dialog route. Driven silently, the same
  // unknown category comes out as an exception carrying the message, and that message is searched
  // for as a part of the text.
  auto* g = Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(516), 0);
  ScopeExit liberaG([g] { g->Free(); });
  try {
    g->ImportaSilenciosamente(TDateTime(kHoje), 99);
    ADD_FAILURE() << "saved";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(" - Categoria de entrada não cadastrada"), std::string::npos);
  }
  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 0);
}

// The button columns search the plant's codes: the linked orders' items
// first, the entry CFOPs of the supplier's direction; under the automatic
// incoming tax the tax codes are not offered.
TEST_F(MapeamentoV2Test, TheGridSearchesOfferWhatTheLineMayTake) {
  // Order 2024/15 is given an item of material 1002, so the material search has a linked order to
  // put ahead of the plain materials.
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
      "CODIGO_MATERIAL, QUANTIDADE) VALUES (15, 2024, 1002, 4)");
  const std::string nfe = NFe310(
      802,
      {{"ET-7", "ETIQUETA TERMICA ROLO", "RL", "2.0000", "30.0000", "60.00", "2024/15", kIsentoV2}},
      "60.00", "");
  auto* f = Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(802), 0);
  f->CarregaDadosNotaFiscal();
  Categoria(*f, kCompra);
  // The handler reads the first row as the search presents it, since the order of the rows is the
  // point, and then picks it.
  ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
    p.Query->First();
    EXPECT_EQ(p.Query->FieldByName("Ordem Compra")->AsString(), "2024/15");
    EXPECT_EQ(p.Query->FieldByName("Código")->AsString(), "1002");
    p.DBGrid1DblClick(p.DBGrid1);
  });
  TcxGridDBTableView* grade = f->cxGrid1DBBandedTableView1;
  grade->userClickCellButton(0, grade->GetColumnByFieldName("ProdutoPara"));
  EXPECT_EQ(Grade(*f, "ProdutoDe", "ET-7", "DescricaoProdutoPara"), "ETIQUETA TERMICA");
  ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
    EXPECT_EQ(p.Query->RecordCount(), 2);  // 1101 and 1352, not 2101
    EXPECT_EQ(p.Query->FieldByName("Código")->AsString(), "1101");
    p.DBGrid1DblClick(p.DBGrid1);
  });
  grade->userClickCellButton(0, grade->GetColumnByFieldName("CfopPara"));
  EXPECT_EQ(Grade(*f, "ProdutoDe", "ET-7", "CfopPara"), "1101");
  // Switched on directly on the form, to test the buttons without showing it. No handler is
  // registered for the click that follows, so no search may open.
  f->vImpostoEntradaAutomatico = true;
  // No search is shown.
  grade->userClickCellButton(0, grade->GetColumnByFieldName("IcmsPara"));
  f->Free();
}

// The automatic incoming tax is weighed when the form is shown: with the
// entry date already on or after its start the rule viewer shows and the
// tax columns are the rules', otherwise the clerk reaches them.
TEST_F(MapeamentoV2Test, TheAutomaticTaxShownWithTheFormLocksTheTaxColumns) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = :D",
          {{"D", Variant(TDateTime(45292.0))}});  // 01/01/2024
  const std::string nfe = NFe310(
      513, {{"ET-7", "ETIQUETA", "RL", "2.0000", "30.0000", "60.00", "", kIsentoV2}}, "60.00", "");
  // A date after the start, none at all, and the last day before it. A blank date counts as not
  // automatic.
  for (const char* data : {"15/03/2024", "", "31/12/2023"}) {
    SCOPED_TRACE(data);
    auto* f = Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(513), 0);
    f->edt_Data->SetText(data);
    // The show event is called directly, after the date is in place, because that is when the form
    // decides.
    f->FormShow(f);
    const bool automatico = std::string(data) == "15/03/2024";
    EXPECT_EQ(f->vImpostoEntradaAutomatico, automatico);
    EXPECT_EQ(f->btnVisualizaRegrasImpostos->Visible(), automatico);
    // One column of each sort: a code of the plant, a rate and a code of the document. They are
    // all closed to the focus under the automatic tax and open without it.
    for (const char* campo : {"CfopPara", "AliquotaCofins", "IpiDe"})
      EXPECT_EQ(f->cxGrid1DBBandedTableView1->GetColumnByFieldName(campo)->Options.Focusing,
                !automatico)
          << campo;
    f->Free();
  }
}

// A direct-application material nobody distributed is split as its linked
// orders charge it: a direct order by its own cost lines, another by the
// purchase requests of its items.
TEST_F(MapeamentoV2Test, ADirectApplicationLineIsSplitAsItsOrdersChargeIt) {
  // Both sources of the split are seeded for the same order and material, with different
  // proportions, so the result shows which one was used. The requests hang on items worth 600 and
  // 400; the order's own cost lines are 300 and 100.
  for (const char* sql : {
           "UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 1002",
           "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES "
           "(3101, 'EMBALAGEM', 1), (3102, 'ROTULAGEM', 1)",
           "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
           "DESCRICAO) VALUES (1, 1, 3101, 'EMBALAGEM'), (2, 1, 3102, 'ROTULAGEM')",
           "INSERT INTO VORTA_GER.OBJETO_CUSTO VALUES (12, 'EXPEDICAO', 1)",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL, ID_ITEM_COMPRA) VALUES "
           "(15, 2024, 1002, 6, 600, 501), (15, 2024, 1002, 4, 400, 502)",
           "INSERT INTO VORTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, "
           "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (1, 501, 2, 3101, 12), (2, 502, 2, 3102, "
           "NULL)",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA_CUSTO VALUES (1, 2024, 15, 1002, 3101, 12, 300), "
           "(2, 2024, 15, 1002, 3102, NULL, 100)",
       })
    db.exec(sql);
  struct Caso {
    const char* nome;
    int direta, numero;
    std::string rateio;
  };
  // The line is worth 60.00. By the requests it divides as 600 to 400, giving 36 and 24; by the
  // cost lines as 300 to 100, giving 45 and 15. The middle field is the cost object, empty where
  // the source has none.
  const Caso casos[] = {
      {"by the purchase requests", 0, 811, "3101:12:36 3102::24"},
      {"by a direct order's cost lines", 1, 812, "3101:12:45 3102::15"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // This flag alone decides between the two sources.
    db.exec("UPDATE VORTA_MAT.ORDEM_COMPRA SET DIRETA = :D", {{"D", Variant(c.direta)}});
    const std::string nfe = NFe310(c.numero,
                                   {{"ET-7", "ETIQUETA TERMICA ROLO", "RL", "2.0000", "30.0000",
                                     "60.00", "2024/15", kIsentoV2}},
                                   "60.00", "");
    auto* f =
        Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(c.numero), 0);
    f->CarregaDadosNotaFiscal();
    Categoria(*f, kCompra);
    Corrige(*f, "ProdutoDe", "ET-7",
            {{"ProdutoPara", "1002"},
             {"CfopPara", "1101"},
             {"IcmsPara", "040"},
             {"IpiPara", "3"},
             {"CofinsPara", "70"}});
    f->RxMTitulos->EmptyTable();
    ui.expectBox("Documento " + std::to_string(c.numero) + " - Dados Importados com sucesso.");
    f->B_GravaClick(f->B_Grava);
    f->Free();
    // Both notes are in the table by the second case, so the split is joined to its note and
    // filtered by number.
    EXPECT_EQ(Texto("SELECT GROUP_CONCAT(D.CODIGO_EMPENHO || ':' || IFNULL(D.CODIGO_OBJETO_CUSTO, "
                    "'') || ':' || D.VALOR, ' ') FROM (SELECT O.* FROM "
                    "VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, VORTA_MAT.NOTA_ENTRADA N WHERE "
                    "N.SEQUENCIAL_NOTA_ENTRADA = O.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = " +
                    std::to_string(c.numero) + " ORDER BY O.CODIGO_EMPENHO) D"),
              c.rateio);
  }
}

// Three equal cost lines split the line in thirds that add up to it: the
// last takes the cent the others' rounding left, and the save goes through.
TEST_F(MapeamentoV2Test, ADirectApplicationLineSplitInThirdsAddsUpToItself) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 1002",
           "UPDATE VORTA_MAT.ORDEM_COMPRA SET DIRETA = 1",
           "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES "
           "(3101, 'EMBALAGEM', 1), (3102, 'ROTULAGEM', 1), (3103, 'EXPEDICAO', 1)",
           "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
           "DESCRICAO) VALUES (1, 1, 3101, 'EMBALAGEM'), (2, 1, 3102, 'ROTULAGEM'), "
           "(3, 1, 3103, 'EXPEDICAO')",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL, ID_ITEM_COMPRA) VALUES "
           "(15, 2024, 1002, 3, 300, 501)",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA_CUSTO VALUES (1, 2024, 15, 1002, 3101, NULL, 100), "
           "(2, 2024, 15, 1002, 3102, NULL, 100), (3, 2024, 15, 1002, 3103, NULL, 100)",
       })
    db.exec(sql);
  // The line is worth 100.00, which does not divide evenly by three: each share rounds to 33.33
  // and a cent is left over.
  const std::string nfe = NFe310(813,
                                 {{"ET-7", "ETIQUETA TERMICA ROLO", "RL", "1.0000", "100.0000",
                                   "100.00", "2024/15", kIsentoV2}},
                                 "100.00", "");
  auto* f = Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(813), 0);
  f->CarregaDadosNotaFiscal();
  Categoria(*f, kCompra);
  Corrige(*f, "ProdutoDe", "ET-7",
          {{"ProdutoPara", "1002"},
           {"CfopPara", "1101"},
           {"IcmsPara", "040"},
           {"IpiPara", "3"},
           {"CofinsPara", "70"}});
  f->RxMTitulos->EmptyTable();
  ui.expectBox("Documento 813 - Dados Importados com sucesso.");
  f->B_Grava->userClick();
  f->Free();
  // The last account gets 33,34. With three times 33,33 the shares would come to 99.99 and fall
  // short of the line.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(CODIGO_EMPENHO || ':' || VALOR, ' ') FROM (SELECT * FROM "
                  "VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY CODIGO_EMPENHO)"),
            "3101:33,33 3102:33,33 3103:33,34");
}

// Five reasons to refuse a save, from one found before anything is written to one found among the
// titles, after the note, its items and the learned codes. Each case opens its own form on the
// same document, spoils it in one way and checks that note, items, titles, order deliveries and
// learned codes are as they were.
TEST_F(MapeamentoV2Test, ARefusedCheckWritesNothing) {
  const std::string nfe =
      NFe310(601,
             {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "10.0000", "100.0000", "1000.00",
               "2024/15", kTributadoV2},
              {"ET-7", "ETIQUETA TERMICA ROLO", "RL", "2.0000", "30.0000", "60.00", "", kIsentoV2}},
             "1060.00", "");
  // Fills ET-7 correctly, for the cases whose fault lies elsewhere; otherwise the line's blank
  // codes would be refused first and hide it.
  auto completa = [](Mapeamento& f) {
    Corrige(f, "ProdutoDe", "ET-7",
            {{"ProdutoPara", "1002"},
             {"CfopPara", "1101"},
             {"IcmsPara", "040"},
             {"IpiPara", "3"},
             {"CofinsPara", "70"}});
  };
  // Returns a step that fills ET-7 with the given CFOP and everything else right. The code is
  // captured by value, as the returned function runs long after this call has ended.
  auto cfop = [](const std::string& codigo) {
    return [codigo](TestDatabase&, Mapeamento& f) {
      Corrige(f, "ProdutoDe", "ET-7",
              {{"ProdutoPara", "1002"},
               {"CfopPara", codigo},
               {"IcmsPara", "040"},
               {"IpiPara", "3"},
               {"CofinsPara", "70"}});
    };
  };
  // Each check shows its message its own way (a box under a caption, or a
  // dialog of its kind); then the import fails as any failure does.
  struct Caso {
    const char* nome;
    // Spoils the mapped form just before the save. It is also given the database, for the case
    // that changes a register.
    std::function<void(TestDatabase&, Mapeamento&)> prepara;
    std::string erro;
    const char* caixa;  // the box's caption; none: a dialog of `tipo`
    // Read only when `caixa` is null; a case that leaves both out of the ordinary way expects a
    // warning.
    TMsgDlgType tipo = mtWarning;
  };
  const Caso casos[] = {
      {"material not mapped", [](TestDatabase&, Mapeamento&) {},
       " - Existe campo Para do produto que deve ser informado.", "informação"},
      {"own CFOP of another direction", cfop("2101"),
       "O CFOP informado 2101 está inválido para esta operação! Somente é permitido gravar "
       "CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!",
       nullptr},
      {"own CFOP too short", cfop("110"),
       " - O Campo CFOP Para 110 não pode ser menor que 4 dígitos.", nullptr},
      // Titles that miss the note's total by a whole unit.
      {"titles a unit short",
       [&](TestDatabase&, Mapeamento& f) {
         completa(f);
         f.RxMTitulos->First();
         f.RxMTitulos->Edit();
         // 529.40 and 530.00 come to 1,059.40, against goods of 1,060.00.
         f.RxMTitulos->FieldByName("Valor")->SetValue(Variant(529.40));
         f.RxMTitulos->Post();
       },
       " - Valor dos Títulos não confere com os itens da nota.", "Informação"},
      // Refused after the note, its items and the learned codes are written.
      {"title supplier inactive",
       [&](TestDatabase& t, Mapeamento& f) {
         completa(f);
         // Done after the form has found its supplier and mapped the lines, so the fault is met
         // when the titles are saved.
         t.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 151");
       },
       "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! ",
       nullptr, mtError},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The supplier is made active again for each case, so that none inherits the state another one
    // set.
    db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 151");
    auto* f = Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(601), 0);
    f->CarregaDadosNotaFiscal();
    Categoria(*f, kCompra);
    c.prepara(db, *f);
    if (c.caixa)
      ui.expectBox(c.erro).withCaption(c.caixa);
    else
      ui.expectDlg(c.tipo, c.erro);
    try {
      f->B_GravaClick(f->B_Grava);
      ADD_FAILURE() << "saved";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Importação não realizada!\r\rOperation aborted");
    }
    // The tables start empty in this test and no case saves, so a count of zero holds after each
    // of them.
    for (const char* tabela : {"VORTA_MAT.NOTA_ENTRADA", "VORTA_MAT.ITEM_ENTRADA",
                               "VORTA_FIN.TITULO_PAGAR", "VORTA_MAT.ORDEM_COMPRA_ENTREGUE"})
      EXPECT_EQ(Conta(tabela), 0) << tabela;
    // Only what the fixture had: nothing learned.
    EXPECT_EQ(Conta("VORTA_MAT.MATERIAL_FORNECEDOR"), 1);
    EXPECT_EQ(Conta("VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI"), 1);
    f->Free();
  }
}

// The library's "Dados XML" entry, for the current company. With no list
// open it makes a dialog of its own, which opens the mapping form of the
// document's layout and is gone once closed; an open list's dialog, made
// with the list and released with it, is the one the entry shows.
TEST_F(MapeamentoV2Test, TheDadosXmlEntryOpensTheMappingFormOfTheDocumentsLayout) {
  // The fixture's own dialog is removed first; otherwise the entry would find it and have no need
  // to make one. Freeing it also clears the global pointer, which the assertion confirms.
  dialogo->Free();
  dialogo = nullptr;
  ASSERT_EQ(F_Dados_XML_Novo, nullptr);
  manager.XmlFornecedor(ChaveNFe(801), NFe310(801,
                                              {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "10.0000",
                                                "100.0000", "1000.00", "", kTributadoV2}},
                                              "1000.00", ""));
  // Copied out while the windows are open, since both are gone when the checks run.
  std::string titulo, remetente, empresa;
  ui.onModal<TF_Dados_XML_Novo>([&](TF_Dados_XML_Novo& d) {
    empresa = d.codEmpresa.AsString();
    // Registered before the import button is clicked. The form is closed without saving: only
    // which form opens, and for whom, is of interest.
    ui.onModal<Mapeamento>([&](Mapeamento& f) {
      titulo = f.Caption;
      remetente = f.L_Remetente->Caption;
      f.Close();
    });
    d.edt_ChaveAcesso->SetText(ChaveNFe(801));
    d.B_Importa->userClick();
    d.Close();
  });
  // Returns when the dialog has been closed. The company comes from the session, and the global
  // pointer is null again because the dialog was made for this one call.
  ExecutaDadosXML();
  EXPECT_EQ(empresa, "1");
  EXPECT_EQ(titulo, "Importação de XML CTe 2.00 e NFe 3.10");
  EXPECT_EQ(remetente, "EMBALAGENS 10%_OFF");
  EXPECT_EQ(F_Dados_XML_Novo, nullptr);

  AbreLista();
  // Opening the list made this dialog, with the list as its owner. The pointer is kept to compare
  // with the one the entry shows.
  TF_Dados_XML_Novo* daLista = F_Dados_XML_Novo;
  ASSERT_NE(daLista, nullptr);
  EXPECT_EQ(daLista->Owner(), lista);
  TF_Dados_XML_Novo* mostrado = nullptr;
  ui.onModal<TF_Dados_XML_Novo>([&](TF_Dados_XML_Novo& d) {
    mostrado = &d;
    d.Close();
  });
  ExecutaDadosXML();
  EXPECT_EQ(mostrado, daLista);
  // The list takes its dialog with it, and the global pointer must not be left pointing at it.
  FechaLista();
  EXPECT_EQ(F_Dados_XML_Novo, nullptr);
}

}  // namespace

}  // namespace vorta

namespace vorta {

namespace {

// Line editing on the mapping grid, as the clerk types and picks.
class MapeamentoV2LinhasTest : public MapeamentoV2Test {
 protected:
  // Opens note `numero` with a single ET-7 line worth 60.00, mapped under the purchase category.
  // The form is kept in `f` for the other helpers and for TearDown, so a test here must not free
  // it. The document's titles still come to 1,060.00, so a test that saves has to empty them.
  Mapeamento& NFe(int numero, const std::string& pedido = "") {
    const std::string nfe = NFe310(
        numero,
        {{"ET-7", "ETIQUETA TERMICA ROLO", "RL", "2.0000", "30.0000", "60.00", pedido, kIsentoV2}},
        "60.00", "");
    f = Mapeamento::CriaParaDocumento(&Application(), nfe, "NFE", 1, "MG", ChaveNFe(numero), 0);
    f->CarregaDadosNotaFiscal();
    Categoria(*f, kCompra);
    return *f;
  }
  // The form goes before the base class tears down what it depends on. A test that opened none
  // leaves `f` null.
  void TearDown() override {
    if (f) f->Free();
    MapeamentoV2Test::TearDown();
  }
  // Types into the first row through the grid's editor, so the cell's checks and the updates that
  // follow them run as they do for the clerk. Corrige, on the other hand, sets the field behind
  // the editor's back.
  void Digita(const std::string& campo, const std::string& texto) {
    TcxGridDBTableView* v = f->cxGrid1DBBandedTableView1;
    v->userTypeCell(0, v->GetColumnByFieldName(campo), texto);
  }
  // Reads the current record without looking for a line, which is enough because these documents
  // have just one.
  std::string Linha(const std::string& campo) {
    return f->RxMemoryData->FieldByName(campo)->AsString();
  }
  Mapeamento* f = nullptr;
};

}  // namespace

// Each code is typed into a cell and refused with its own message, after which the cell must hold
// what it held and the row must be out of edit. The refusals are of three kinds: a code no table
// has, a CFOP for the wrong direction, and an IPI code not written in its three digits. The same
// columns then take valid codes.
TEST_F(MapeamentoV2LinhasTest, TypedCodesTheTablesOrTheDirectionRefuseLeaveTheCellAsItWas) {
  NFe(901);
  ASSERT_EQ(Linha("CfopDe"), "5101");
  struct Caso {
    const char *campo, *texto, *mensagem;
  };
  const Caso recusados[] = {
      {"IcmsPara", "099", " - ICMS inválido."},
      {"IpiPara", "3", " - IPI inválido."},
      {"CofinsPara", "99", " - PIS/Cofins inválido."},
      // An entry code leaving the state answers a supplier's CFOP inside it.
      {"CfopPara", "2101",
       "O CFOP informado 2101 está inválido para esta operação! Somente é permitido gravar CFOP "
       "de Entrada para utilização Dentro do Estado! Por favor, verifique!"},
      {"CfopPara", "1999", "CFOP Inválido, ou não cadastrado!"},
  };
  for (const Caso& c : recusados) {
    SCOPED_TRACE(c.texto);
    // Taken before the typing, as each column starts with its own value: some are blank, while the
    // CFOP has a translation.
    const std::string antes = Linha(c.campo);
    const std::string mensagem = c.mensagem;
    // The CFOP refusals are warnings, the situations' information boxes;
    // none is an error.
    if (c.campo == std::string("CfopPara"))
      ui.expectDlg(mtWarning, mensagem);
    else
      ui.expectBox(mensagem);
    Digita(c.campo, c.texto);
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(Linha(c.campo), antes);
    // The row is back at rest, so the next case begins a new edit and does not carry on with the
    // refused one.
    EXPECT_EQ(f->RxMemoryData->State(), dsBrowse);
  }
  Digita("CfopPara", "1101");
  Digita("IcmsPara", "040");
  Digita("IpiPara", "003");
  Digita("CofinsPara", "70");
  // The four codes read one after the other: 1101, 040, 003 and 70.
  EXPECT_EQ(Linha("CfopPara") + Linha("IcmsPara") + Linha("IpiPara") + Linha("CofinsPara"),
            "110104000370");
  ui.verifyAllConsumed();
}

// A material typed on a line of an NF-e that names its order takes the
// warehouse and direct application of the order's purchase request, and
// its cost is proposed as the request charges it; a blocked one is refused.
TEST_F(MapeamentoV2LinhasTest, ATypedMaterialFollowsTheLinkedOrdersRequest) {
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO, "
           "NOME) VALUES (7, 1, 'MANUTENCAO', 'MANUTENCAO')",
           "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES "
           "(3101, 'EMBALAGEM', 1)",
           "INSERT INTO VORTA_GER.OBJETO_CUSTO VALUES (12, 'EXPEDICAO', 1)",
           "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
           "DESCRICAO) VALUES (1, 1, 3101, 'EMBALAGEM')",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL, ID_ITEM_COMPRA) VALUES "
           "(15, 2024, 1002, 2, 60, 501)",
           "INSERT INTO VORTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, "
           "CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_MATERIAL, "
           "NUMERO_PROCESSO, ANO_PROCESSO) VALUES (1, 501, 2, 7, 3101, 12, 1002, 8, 2024)",
           "UPDATE VORTA_MAT.ORDEM_COMPRA SET NUMERO_PROCESSO = 8, ANO_PROCESSO = 2024",
           "UPDATE VORTA_MAT.MATERIAL SET SITUACAO = 'B' WHERE CODIGO_MATERIAL = 2002",
       })
    db.exec(sql);
  // The line names order 2024/15, which the form links as it loads. The material typed next is
  // looked up in that order's request.
  NFe(903, "2024/15");
  EXPECT_EQ(f->Memo_OrdemCompra->Lines.Items(), std::vector<std::string>{"2024/15"});
  ui.expectBox(" - Material não existe ou está bloqueado!").withCaption("Material");
  // Material 2002 was blocked above, so the cell stays empty and the valid one is typed afterwards
  // on the same row.
  Digita("ProdutoPara", "2002");
  EXPECT_EQ(Linha("ProdutoPara"), "");
  Digita("ProdutoPara", "1002");
  EXPECT_EQ(Linha("DescricaoProdutoPara"), "ETIQUETA TERMICA");
  // Warehouse 7 is the request's; the material's own register says 3. Likewise direct application
  // comes out as 1, though the material is registered with 0.
  EXPECT_EQ(Linha("CodigoAlmoxarifado"), "7");
  EXPECT_EQ(Linha("AplicacaoDireta"), "1");
  EXPECT_EQ(Linha("QuantidadeConvertida"), "1000");  // 2 rolls of 500
  // Picked through the search, the material proposes its cost once.
  ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) { p.DBGrid1DblClick(p.DBGrid1); });
  TcxGridDBTableView* v = f->cxGrid1DBBandedTableView1;
  // Choosing the material again through the button goes over the same proposal a second time. One
  // row in the table shows it replaced the first and was not added to it.
  v->userClickCellButton(0, v->GetColumnByFieldName("ProdutoPara"));
  EXPECT_TRUE(f->GBDistribuicao->Visible());
  TMemTable* d = f->RxMDistribuicaoCusto;
  ASSERT_EQ(d->RecordCount(), 1);
  // A single request covers the order's item, so the line's whole 60 goes to its account 3101 and
  // cost object 12.
  EXPECT_EQ(d->FieldByName("CodigoContaContabil")->AsString() + ":" +
                d->FieldByName("CodigoObjetoCusto")->AsString() + ":" +
                d->FieldByName("Valor")->AsString(),
            "3101:12:60");
}

// On a CT-e the situation's taxation type unlocks the rate column or zeroes
// the line's rate and locks it; F3 opens no search on a CT-e.
TEST_F(MapeamentoV2LinhasTest, ACTeSituationUnlocksOrZeroesItsRate) {
  // Assigned to `f` directly, as NFe builds only NF-e documents; TearDown frees it all the same.
  f = Mapeamento::CriaParaDocumento(&Application(), CTe200(904, "100.00", {}, ""), "CTE", 1, "MG",
                                    "", 0);
  f->CarregaDadosNotaFiscal();
  Categoria(*f, kCompra);
  TcxGridDBTableView* v = f->cxGrid1DBBandedTableView1;
  TcxGridDBColumn* aliquota = v->GetColumnByFieldName("AliquotaIcms");
  // Situation 000 is registered with taxation type 1 and leaves the document's 12% in a column
  // open to editing. Situation 040, typed next, has type 2, which sets the rate to 0 and closes
  // the column.
  Digita("IcmsPara", "000");
  EXPECT_FALSE(aliquota->Properties.ReadOnly);
  EXPECT_EQ(Linha("AliquotaIcms"), "12");
  Digita("IcmsPara", "040");
  EXPECT_TRUE(aliquota->Properties.ReadOnly);
  EXPECT_EQ(Linha("AliquotaIcms"), "0");
  v->SetFocusedColumn(v->GetColumnByFieldName("CfopPara"));
  Word f3 = 114;
  f->cxGrid1DBBandedTableView1EditKeyDown(v, f3, {});  // no search is shown
}

// The same searches reached by key and by button. F3 works on the focused column, so the focus is
// moved first. Every search offers only what fits the line: entry CFOPs within the state, the
// units material 1002 converts, and the company's warehouses.
TEST_F(MapeamentoV2LinhasTest, F3AndTheUnitAndWarehouseButtonsSearchWhatTheMaterialAllows) {
  NFe(905);
  Digita("ProdutoPara", "1002");
  TcxGridDBTableView* v = f->cxGrid1DBBandedTableView1;
  ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
    EXPECT_EQ(p.Query->RecordCount(), 2);  // the entry codes within the state
    EXPECT_EQ(p.Query->FieldByName("Código")->AsString(), "1101");
    p.DBGrid1DblClick(p.DBGrid1);
  });
  v->SetFocusedColumn(v->GetColumnByFieldName("CfopPara"));
  Word f3 = 114;
  f->cxGrid1DBBandedTableView1EditKeyDown(v, f3, {});
  EXPECT_EQ(Linha("CfopPara"), "1101");
  ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
    // RL is the one conversion registered for material 1002. Picking it brings its factor of 500
    // into the line.
    EXPECT_EQ(p.Query->RecordCount(), 1);
    EXPECT_EQ(p.Query->FieldByName("Código")->AsString(), "RL");
    p.DBGrid1DblClick(p.DBGrid1);
  });
  v->userClickCellButton(0, v->GetColumnByFieldName("UnidadeMaterial"));
  EXPECT_EQ(Linha("UnidadeMaterial"), "RL");
  EXPECT_EQ(Linha("FatorConversao"), "500");
  // Whatever other warehouses the database has are handed to company 2, so that exactly one,
  // number 3, is left for the search to offer.
  db.exec("UPDATE VORTA_MAT.ALMOXARIFADO SET CODIGO_EMPRESA = 2 WHERE CODIGO_ALMOXARIFADO <> 3");
  ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
    EXPECT_EQ(p.Query->RecordCount(), 1);
    p.DBGrid1DblClick(p.DBGrid1);
  });
  v->userClickCellButton(0, v->GetColumnByFieldName("CodigoAlmoxarifado"));
  EXPECT_EQ(Linha("CodigoAlmoxarifado"), "3");
}

// A note linking two orders receives its goods on them once: what the first
// order cannot take goes to the second, and nothing is received twice.
TEST_F(MapeamentoV2LinhasTest, ANoteLinkingTwoOrdersIsReceivedOnThemOnce) {
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_ORDEM) VALUES (16, 2024, 1, 51, '2024/16')",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, ID_ITEM_COMPRA) VALUES "
           "(15, 2024, 1002, 700, 0, 601), (16, 2024, 1002, 700, 0, 602)",
       })
    db.exec(sql);
  // The note's line names the first order alone; the second is added to the list by hand, as the
  // clerk can do.
  NFe(906, "2024/15");
  f->Memo_OrdemCompra->Lines.Add("2024/16");
  // Two rolls of 500 bring 1,000 labels, while each order has 700 outstanding.
  Corrige(*f, "ProdutoDe", "ET-7",
          {{"ProdutoPara", "1002"},
           {"CfopPara", "1101"},
           {"IcmsPara", "040"},
           {"IpiPara", "003"},
           {"CofinsPara", "70"}});
  f->RxMTitulos->EmptyTable();
  ui.expectBox("Documento 906 - Dados Importados com sucesso.");
  f->B_GravaClick(f->B_Grava);
  const std::string nota =
      "(SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 906)";
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE WHERE "
                  "SEQUENCIAL_NOTA_ENTRADA = " +
                  nota),
            "2");
  const std::string trazido = Texto(
      "SELECT SUM(QUANTIDADE) FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " + nota);
  // The quantity must be more than the first order can take, or the second would receive nothing
  // and the test would prove little.
  ASSERT_GT(StrToFloatDef(trazido, 0), 700);
  // The first order is filled to its 700 and the second gets the rest, 300. Receiving the note in
  // full on both would give 700 and 700.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(QUANTIDADE_RECEBIDA, ' ') FROM (SELECT * FROM "
                  "VORTA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA IN (601, 602) ORDER BY "
                  "ID_ITEM_COMPRA)"),
            "700 " + FloatToStr(StrToFloatDef(trazido, 0) - 700));
}

// A share's account is one the material's group allows; its cost object
// one the user may charge and, when the account ties several, one of those.
TEST_F(MapeamentoV2LinhasTest, AShareOffersTheAccountsOfTheGroupAndTheObjectsOfTheAccount) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.MATERIAL SET CODIGO_FAMILIA = 1, CODIGO_GRUPO = 2, "
           "APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 1002",
           "INSERT INTO VORTA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, DESCRICAO) VALUES "
           "(1, 2, 'EMBALAGENS')",
           "INSERT INTO VORTA_MAT.GRUPO_OBJETO_EMPENHO VALUES (1, 2, 3102)",
           "INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES "
           "(1, 'DESPESAS', 'D'), (2, 'RECEITAS', 'R')",
           "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
           "CODIGO_GRUPO_EMPENHO) VALUES (3101, 'EMBALAGEM', 1, 1), (3102, 'ROTULAGEM', 1, 1), "
           "(3103, 'VENDAS', 1, 2), (3104, 'ANTIGA', 0, 1)",
           "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
           "DESCRICAO) VALUES (31, 1, 3101, 'EMBALAGEM'), (32, 1, 3102, 'ROTULAGEM')",
           "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES "
           "(1, 'COMPRADOR', 'VORTA')",
           "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES "
           "(7, 'ABATE', 1), (8, 'DESOSSA', 1), (9, 'EXPEDICAO', 1), (10, 'PARADO', 0)",
           "INSERT INTO VORTA_GER.OBJETO_CUSTO_FUNCIONARIO VALUES (7, 1), (8, 1), (10, 1)",
           "INSERT INTO VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (32, 8), (32, 9), (31, 9)",
       })
    db.exec(sql);
  NFe(908);
  // The material is given first because the accounts offered depend on its group, here family 1
  // and group 2.
  Digita("ProdutoPara", "1002");
  f->BIncluirDistribuicaoClick(f->BIncluirDistribuicao);
  // The clerk goes on with the new share's account.
  EXPECT_EQ(f->viewDistribuicao->FocusedColumn()->DataBinding.FieldName, "CodigoContaContabil");
  // The value is posted before the account is searched for, since an account on a share without a
  // value is refused.
  f->RxMDistribuicaoCusto->Edit();
  f->RxMDistribuicaoCusto->FieldByName("Valor")->SetAsFloat(60);
  f->RxMDistribuicaoCusto->Post();
  TcxGridDBTableView* d = f->viewDistribuicao;
  // Opens the search of a column, lists the codes it offers and picks the first. So it changes the
  // share as well as reading it: after a call the column holds the first code of the list.
  auto oferecidos = [&](const char* campo) {
    std::string codigos;
    ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        codigos += p.Query->Fields(0)->AsString() + " ";
      p.Query->First();
      p.DBGrid1DblClick(p.DBGrid1);
    });
    d->userClickCellButton(0, d->GetColumnByFieldName(campo));
    return codigos;
  };
  struct Caso {
    const char* nome;
    const char* grupo;
    std::string contas;
  };
  // The text completes the UPDATE below: first the group's own account, then whether it may use
  // every consumption account. Accounts 3103, of a revenue group, and 3104, inactive, must not
  // turn up in any case.
  const Caso casos[] = {
      {"the accounts listed for the group", "NULL, PERMITE_TODAS_CONTAS_CONSUMO = 0", "3102 "},
      {"the group's own account", "3101, PERMITE_TODAS_CONTAS_CONSUMO = 0", "3101 "},
      {"every consumption account", "3101, PERMITE_TODAS_CONTAS_CONSUMO = 1", "3101 3102 "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(std::string("UPDATE VORTA_MAT.GRUPO SET CODIGO_EMPENHO = ") + c.grupo);
    EXPECT_EQ(oferecidos("CodigoContaContabil"), c.contas);
  }
  // The last search offered 3101 first, so that is the account in the share when the cost objects
  // are tested.
  EXPECT_EQ(f->RxMDistribuicaoCusto->FieldByName("CodigoContaContabil")->AsString(), "3101");
  // One tied object leaves every object of the user; two narrow to them.
  EXPECT_EQ(oferecidos("CodigoObjetoCusto"), "7 8 ");
  // Account 3102 is tied to objects 8 and 9, and the user may charge 7 and 8, which leaves 8. With
  // 3101, tied to object 9 alone, the tie was not applied and the user's 7 and 8 were both
  // offered; object 10 is the user's too but inactive.
  f->RxMDistribuicaoCusto->FieldByName("CodigoContaContabil")->SetAsString("3102");
  EXPECT_EQ(oferecidos("CodigoObjetoCusto"), "8 ");
  // F3 on a share's column opens its search; the value has none.
  Word f3 = 114;
  // No handler is registered for this key press, so a search opening on the value column would not
  // be answered.
  d->SetFocusedColumn(d->GetColumnByFieldName("Valor"));
  f->cxGridDistribuicao->OnKeyDown(f->cxGridDistribuicao, f3, {});
  d->SetFocusedColumn(d->GetColumnByFieldName("CodigoObjetoCusto"));
  ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
    ASSERT_TRUE(p.Query->Locate("Código", Variant(8)));
    p.DBGrid1DblClick(p.DBGrid1);
  });
  // In the VCL's key events the key is a variable the handler may clear, so it is set again before
  // it is sent a second time.
  f3 = 114;
  f->cxGridDistribuicao->OnKeyDown(f->cxGridDistribuicao, f3, {});
  EXPECT_EQ(f->RxMDistribuicaoCusto->FieldByName("CodigoObjetoCusto")->AsString(), "8");
}

// Three buttons that open something outside the form: the printed document from the manager, the
// viewer of the tax rules, and the search for purchase orders. The note is registered with the
// manager under its key first, since the preview asks for it there.
TEST_F(MapeamentoV2LinhasTest, TheDANFERulesAndOrderSearchesOpenFromTheForm) {
  edoc::ManagerEdocStandIn::Documento doc;
  doc.Tipo = "nfe";
  doc.Chave = ChaveNFe(909);
  doc.Situacao = "AUTORIZADA";
  manager.Guarda(doc);
  NFe(909);
  ShellRecorder abridor;
  // The recorder takes the place of the system's opener, so the PDF is not launched but the
  // command is kept. It is a local object, so the runner is reset right after the click, before
  // any check could leave the test.
  Shell::SetRunner(&abridor);
  f->btnPreview->userClick();
  Shell::SetRunner(nullptr);
  // The preview is saved in the system's temporary folder under the note's key, outside the test's
  // own folder, hence the delete further down. Its first five bytes are enough to show that a PDF
  // was written.
  const std::string arquivo = Folders::TempFolder() + ChaveNFe(909) + ".pdf";
  EXPECT_EQ(ReadFileText(arquivo).substr(0, 5), "%PDF-");
  ASSERT_EQ(abridor.Calls.size(), 1u);
  EXPECT_EQ(abridor.Calls[0].back(), arquivo);
  DeleteFile(arquivo);

  // The rules the line took, in the shared viewer.
  TMemTable* r = f->RxMemoryData;
  // Three different ids, so that a viewer which mixed up the taxes would show it.
  r->Edit();
  r->FieldByName("id_parametro_imp_ent_ICMS")->SetAsFloat(11);
  r->FieldByName("id_parametro_imp_ent_IPI")->SetAsFloat(12);
  r->FieldByName("id_parametro_imp_ent_PISCOFINS")->SetAsFloat(13);
  r->Post();
  std::vector<double> ids;
  ui.onModal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(
      [&](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& v) {
        ids = {v.vID_ParametroICMS, v.vID_ParametroIPI, v.vID_ParametroPISCOFINS};
        v.B_Sair->userClick();
      });
  // The button shows only under the automatic incoming tax.
  f->btnVisualizaRegrasImpostosClick(f->btnVisualizaRegrasImpostos);
  EXPECT_EQ(ids, (std::vector<double>{11, 12, 13}));
  // Closing the viewer does not destroy it and it hangs on a global pointer, so it is deleted here
  // and the pointer cleared for whatever runs next.
  delete F_Nota_Entrada_Detalhe_Item_RegrasImposto;
  F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;

  // The supplier family's open orders; the pick joins the list by its
  // document number, however the plant wrote it.
  for (const char* sql : {
           "UPDATE VORTA_MAT.FORNECEDOR SET CGC = '77888999000100' WHERE CODIGO_FORNECEDOR = 51",
           "UPDATE VORTA_MAT.ORDEM_COMPRA SET ENVIADA = 1, APROVADO = 'S', VALOR_TOTAL = 60, "
           "DATA_EMISSAO = DATE '2024-03-01', NUMERO_ORDEM = 'OC-77'",
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_ORDEM, ENVIADA, APROVADO) VALUES "
           "(17, 2024, 1, 51, 'OC-79', 1, 'N'), (18, 2024, 2, 51, 'OC-80', 1, 'S')",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, APROVADO) VALUES "
           "(15, 2024, 1002, 4, 1, 15, 1), (17, 2024, 1002, 4, 0, 15, 1), "
           "(18, 2024, 1002, 4, 0, 15, 1)",
       })
    db.exec(sql);
  ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
    // Order 2024/15 alone qualifies: 17 is not approved and 18 belongs to company 2. Of its 4
    // units 1 is received, so 3 are pending at 15.00 each, or 45,00.
    EXPECT_EQ(p.Query->RecordCount(), 1);
    EXPECT_EQ(p.Query->FieldByName("Documento")->AsString(), "OC-77");
    EXPECT_EQ(Trim(p.Query->FieldByName("Vr.Pendente")->AsString()), "45,00");
    p.DBGrid1DblClick(p.DBGrid1);
  });
  // Order 2024/15 now carries the document number OC-77, and that text, not its year and number,
  // is what enters the list.
  f->B_OrdemCompra->userClick();
  EXPECT_EQ(f->Memo_OrdemCompra->Lines.Items(), std::vector<std::string>{"OC-77"});
}

}  // namespace vorta
