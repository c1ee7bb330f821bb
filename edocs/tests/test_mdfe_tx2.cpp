// The MDF-e's document text: the batch header and main group, the loading,
// route and unloading groups with the documents each place receives, seals,
// drivers and insurance, the technical responsible's hash and the copy
// kept on the row.
#include <algorithm>

#include "edocs/console/U_eDoc.h"
#include "edocs/mdfe/MDFeTX2.h"
#include "edocs/nfe/NFeTX2.h"
#include "edocs/tests/CTeTest.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

// The key's 44 digits agree with the row below: state 31, the company's CNPJ, model 58, series
// 001, number 000000042, emission form 1, code 00000042 and check digit 9.
const char* const kChave = "31261211222333000181580010000000421000000429";

// Tests the text builder directly, without clicking through the console. A test adds rows around
// manifest 42, calls Monta and compares the lines. A group opens with an incluir line and closes
// with the matching salvar line, and the fields between them read NAME_number=value. Order
// matters, so most checks compare whole runs of lines instead of looking for single ones.
class MDFeTX2Test : public CTeTest {
 protected:
  TF_eDoc& Console() {
    // The form is global and created only if none exists yet, so several builds within a test
    // share one console.
    if (!F_eDoc) F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
    return *F_eDoc;
  }
  // MDF-e 42 of the company for a romaneio going from Uberaba (MG) to São
  // Paulo; no child rows unless a test adds them.
  void NovoMDFe(const char* chave = kChave) {
    // Several values are stored in a form the text must change: 25000.5 has one decimal, the
    // postal codes have a hyphen, the cargo type is a bare 5 and the complementary information has
    // a line break. A null chave is bound as NULL instead of an empty string, which gives the
    // manifest without a key.
    db.exec(
        "INSERT INTO VORTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, NUMERO_MDFE, "
        "SERIE, SITUACAO_MDFE, FORMA_EMISSAO, DATA_EMISSAO, TIPO_TRANSPORTADOR, "
        "TOTAL_VALOR_MERCADORIA_TRANSP, TOTAL_PESO_BRUTO_CARGA, CHAVE_ACESSO, CHAVE_ACESSO_DIGITO, "
        "TIPO_AMBIENTE, TIPO_EMITENTE, MODALIDADE_TRANSPORTE, PROCESSO_EMISSAO, "
        "PROCESSO_EMISSAO_VERSAO, UF_CARREGAMENTO_INICIAL, UF_DESCARREGAMENTO_FINAL, "
        "TOTAL_QUANTIDADE_CTE, TOTAL_QUANTIDADE_CT, TOTAL_QUANTIDADE_NFE, TOTAL_QUANTIDADE_NF, "
        "TOTAL_UNIDADE_MEDIDA_CARGA, INFORMACAO_COMPLEMENTAR, TIPO_CARGA, PRODUTO_PREDOMINANTE, "
        "ID_CLASSIFICACAO_FISCAL, CEP_INICIAL, CEP_FINAL) VALUES (42, 1, 7, 42, '1', 'D', 1, "
        ":DATA, 'ETC', 25000.5, 12000.25, :CHAVE, 9, 2, 1, 1, 0, '3.00', 'MG', 'SP', 1, 0, 1, "
        "0, '01', 'CARGA REFRIGERADA\nMANTER A -18', 5, 'CARNE BOVINA', 3, '38000-000', "
        "'01001-000')",
        {{"DATA", Variant(TDateTime(kInicio))},
         {"CHAVE", chave ? Variant(std::string(chave)) : Variant()}});
    // The manifest holds only the classification's id, 3; the code is looked up through it and
    // goes out without its dots, as 02023000.
    db.exec(
        "INSERT INTO VORTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM) "
        "VALUES (3, '0202.30.00')");
  }
  std::vector<std::string> Monta(double lote = 77) {
    // A new builder and a new structure on each call, so a test can change rows and build again
    // without anything left over from the first text.
    TMDFeTX2 tx2(Console());
    TMDFe mdfe;
    // The id is the only input. The builder reads the rest from the database and fills in both the
    // key and the lines of this same structure.
    mdfe.id_mdfe = 42;
    tx2.montarTX2MDFe(mdfe, lote);
    // EXPECT and not ASSERT: a Google Test ASSERT returns without a value, which does not compile
    // in a function that returns the lines.
    EXPECT_EQ(mdfe.chave_acesso, kChave);
    return mdfe.MDFe;
  }
  // The technical note is in force for the company's MDF-e from `desde`.
  void EmVigor(const char* codigo, const char* versao, double desde) {
    // Dates count in days, so a test passes kInicio for a note in force from the current moment
    // and kInicio - 1 for one in force since the day before. Model 58 is the MDF-e.
    db.exec(
        "INSERT INTO VORTA_NFE.VIGENCIA_NOTA_TECNICA (CODIGO, VERSAO, MODELO, AMBIENTE, "
        "CODIGO_EMPRESA, DATA_VIGENCIA) VALUES (:C, :V, '58', 'P', 1, :D)",
        {{"C", Variant(std::string(codigo))},
         {"V", Variant(std::string(versao))},
         {"D", Variant(TDateTime(desde))}});
  }
  static bool TemCampo(const std::vector<std::string>& l, const std::string& campo) {
    // rfind with position 0 only matches at the start of the line. The '=' is part of the search
    // so that a shorter number does not match a longer one: CNPJ_15 must not find CNPJ_154.
    return std::any_of(l.begin(), l.end(),
                       [&](const std::string& x) { return x.rfind(campo + "=", 0) == 0; });
  }
};

TEST_F(MDFeTX2Test, MDFeSemFilhosEscreveSoOLoteEOGrupoPrincipal) {
  NovoMDFe();
  const std::vector<std::string> l = Monta();
  // The complete text, so an extra, missing or moved line fails the test. Stored values change on
  // the way: 25000.5 becomes 25000.50, 5 becomes 05 and 'ETC' becomes 1. The zero totals for
  // printed CT-e and notes get no line, which is why QCTE_69 is followed by QNFE_71. The line
  // break in the complementary information becomes a space, as each field must fit on one line.
  const std::vector<std::string> esperado = {
      "incluirenviMDFe",
      "idLote=77",
      "versao=3.00",
      "VERSAO_2=3.00",
      std::string("ID_3=MDFe") + kChave,
      "CUF_5=31",
      "TPAMB_6=2",
      "TPEMIT_7=1",
      "TPTRANSP_20=1",
      "MOD_8=58",
      "SERIE_9=1",
      "NMDF_10=42",
      "CMDF_11=00000042",
      "CDV_12=9",
      "MODAL_13=1",
      "DHEMI_14=2024-03-15T10:00:00-03:00",
      "TPEMIS_15=1",
      "PROCEMI_16=0",
      "VERPROC_17=3.00",
      "UFINI_18=MG",
      "UFFIM_19=SP",
      "CNPJ_26=11222333000181",
      "IE_27=123456789",
      "XNOME_28=FRIGORIFICO MODELO LTDA",
      "XFANT_29=FRIGORIFICO MODELO",
      "XLGR_31=RODOVIA BR 050 KM 10",
      "NRO_32=S/N",
      "XBAIRRO_34=DISTRITO INDUSTRIAL",
      "CMUN_35=3170107",
      "XMUN_36=UBERABA",
      "CEP_37=38000000",
      "UF_38=MG",
      "FONE_39=3433330000",
      "VERSAOMODAL_42=3.00",
      "QCTE_69=1",
      "QNFE_71=1",
      "VCARGA_73=25000.50",
      "CUNID_74=01",
      "QCARGA_75=12000.2501",
      "INFCPL_80=CARGA REFRIGERADA MANTER A -18",
      "TPCARGA_200=05",
      "XPROD_201=CARNE BOVINA",
      "NCM_203=02023000",
      "CEP_204=38000000",
      "CEP_207=01001000",
      "CNPJ_179=99888777000166",
      "XCONTATO_180=SUPORTE FISCAL",
      "EMAIL_181=suporte@exemplo.com.br",
      "FONE_182=3433330000",
      "salvarenviMDFe",
      // the road modal is the manifest's own row: it goes out even empty
      "incluirRodo",
      "salvarRodo",
  };
  EXPECT_EQ(l, esperado);

  // The same text, lines ended as the manager reads them, is kept on the row.
  std::string texto;
  // The last line gets its ending too, so the stored text is not a plain join with separators in
  // between.
  for (const std::string& linha : esperado) texto += linha + "\r\n";
  EXPECT_EQ(db.value("SELECT ARQUIVO_TX2 FROM VORTA_FIS.MDFE WHERE ID_MDFE = 42").AsString(),
            texto);
}

TEST_F(MDFeTX2Test, GruposFilhosNaOrdemComOsDocumentosDeCadaDescarregamento) {
  // NovoCTe returns the key of CT-e 7, which document 1 refers to by id; that key is expected
  // below in place of the typed one.
  const std::string chaveCTe = NovoCTe(7);
  NovoMDFe();
  // Rows go in out of the order they are expected in: route step 2 before step 1, and the document
  // for 3550308 before the one for 3509502. MODELO_TIPO chooses the group of a document: 1 opens
  // infCTe and 3 opens infNFe. The first endorsement number has blanks around it and comes out
  // trimmed.
  for (
      const char* sql : {
          "INSERT INTO VORTA_FIS.MDFE_LOCAL_CARREGAMENTO VALUES (1, 42, 3170107, 'UBERABA')",
          "INSERT INTO VORTA_FIS.MDFE_LOCAL_CARREGAMENTO VALUES (2, 42, 3170107, 'UBERABA')",
          "INSERT INTO VORTA_FIS.MDFE_UF_PERCURSO VALUES (2, 42, 'SP')",
          "INSERT INTO VORTA_FIS.MDFE_UF_PERCURSO VALUES (1, 42, 'MG')",
          "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES "
          "(500, 'SAO PAULO', 'SP', 3550308)",
          "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES "
          "(501, 'CAMPINAS', 'SP', 3509502)",
          // The CT-e's own key wins over the one typed on the document.
          "INSERT INTO VORTA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_CTE, MODELO_TIPO, "
          "CHAVE_ACESSO, MUNICIPIO_DESCARREGAMENTO_ID) VALUES (1, 42, 7, 1, 'DIGITADA', 500)",
          "INSERT INTO VORTA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO, "
          "CHAVE_ACESSO, MUNICIPIO_DESCARREGAMENTO_ID) VALUES (2, 42, 3, "
          "'35261299888777000166550010000001231000001234', 501)",
          "INSERT INTO VORTA_FIS.MDFE_LACRE VALUES (1, 42, 'L-77')",
          "INSERT INTO VORTA_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, NOME, CPF) VALUES (1, 42, 'JOSE DA SILVA', '12345678909')",
          "INSERT INTO VORTA_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE, RESPONSAVEL_SEGURO, "
          "CNPJ_RESPONSAVEL, NOME_SEGURADORA, CNPJ_SEGURADORA, NUMERO_APOLICE) VALUES (1, 42, 4, "
          "'11222333000181', 'SEGURADORA MODELO', '55666777000199', 'AP-1')",
          "INSERT INTO VORTA_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE, RESPONSAVEL_SEGURO) "
          "VALUES (2, 42, 5)",
          "INSERT INTO VORTA_FIS.MDFE_SEGURO_AVERBACAO VALUES (1, 1, ' 0001 ')",
          "INSERT INTO VORTA_FIS.MDFE_SEGURO_AVERBACAO VALUES (2, 2, '   ')",
      })
    db.exec(sql);

  std::vector<std::string> l = Monta();
  auto fim = std::find(l.begin(), l.end(), "salvarenviMDFe");
  // Must stop the test here: with the marker missing, fim + 1 below would step past the end of the
  // vector.
  ASSERT_NE(fim, l.end());
  const std::vector<std::string> filhos(fim + 1, l.end());
  // Fields without a value get no line, so the second insurance, which has only its
  // responsibility, is a group with a single field. The driver comes after the road group is
  // closed, as a group of its own.
  const std::vector<std::string> esperado = {
      // the same loading place twice is one place
      "incluirinfMunCarrega",
      "CMUNCARREGA_21=3170107",
      "XMUNCARREGA_22=UBERABA",
      "salvarinfMunCarrega",
      // the route in the order it was entered
      "incluirinfPercurso",
      "UFPER_24=MG",
      "salvarinfPercurso",
      "incluirinfPercurso",
      "UFPER_24=SP",
      "salvarinfPercurso",
      // unloading places by IBGE code, each with its own documents inside
      "incluirinfMunDescarga",
      "CMUNDESCARGA_46=3509502",
      "XMUNDESCARGA_47=CAMPINAS",
      "incluirinfNFe",
      "CHNFE_58=35261299888777000166550010000001231000001234",
      "salvarinfNFe",
      "salvarinfMunDescarga",
      "incluirinfMunDescarga",
      "CMUNDESCARGA_46=3550308",
      "XMUNDESCARGA_47=SAO PAULO",
      "incluirinfCTe",
      "CHCTE_49=" + chaveCTe,
      "salvarinfCTe",
      "salvarinfMunDescarga",
      "incluirlacres",
      "NLACRE_77=L-77",
      "salvarlacres",
      "incluirRodo",
      "salvarRodo",
      "incluircondutor",
      "XNOME_RODO_13=JOSE DA SILVA",
      "CPF_RODO_14=12345678909",
      "salvarcondutor",
      // insurance: responsibility 4 and 5 go out as 1 and 2; a blank
      // endorsement number is no endorsement
      "incluirseg",
      "RESPSEG_153=1",
      "CNPJ_154=11222333000181",
      "XSEG_156=SEGURADORA MODELO",
      "CNPJ_157=55666777000199",
      "NAPOL_158=AP-1",
      "INCLUIRNAVER",
      "NAVER_159=0001",
      "SALVARNAVER",
      "salvarseg",
      "incluirseg",
      "RESPSEG_153=2",
      "salvarseg",
  };
  EXPECT_EQ(filhos, esperado);
}

// Under note 2021.001 the vehicle category and the voucher type go out; a
// toll voucher (or a complete CIOT) keeps the contracting party out.
// Printed CT-e and notes go by their figures, after the keyed documents of
// their kind; a note printed in FS-DA carries its second bar code's data.
TEST_F(MDFeTX2Test, DocumentosImpressosEContingenciaNoDescarregamento) {
  NovoMDFe();
  // The documents have ids 1 for the electronic note, 2 for the printed note and 3 for the printed
  // CT-e, but they leave in the order CT-e, electronic note, printed note. Within a place the kind
  // decides, not the id. Note 61 has emission form 5, which is what calls for the second bar code.
  for (
      const char* sql : {
          "UPDATE VORTA_FIS.EMPRESA SET COMPLEMENTO = 'GALPAO 2' WHERE CODIGO_EMPRESA = 1",
          "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES "
          "(501, 'CAMPINAS', 'SP', 3509502)",
          "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
          "FORMA_EMISSAO, CHAVE_ACESSO, DATA_EMISSAO, VALOR_TOTAL, ID_ENTIDADE_DEST) VALUES (61, "
          "1, 'A', 5, '35240311222333000181550010000000611000000615', DATE '2024-03-15', "
          "1234.56, 100)",
          "INSERT INTO VORTA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO, ID_NOTA, "
          "MUNICIPIO_DESCARREGAMENTO_ID) VALUES (1, 42, 3, 61, 501)",
          "INSERT INTO VORTA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO, "
          "NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO, VALOR_DOCUMENTO, EMITENTE_CNPJ, "
          "EMITENTE_PIN_SUFRAMA, MUNICIPIO_DESCARREGAMENTO_ID) VALUES (2, 42, 4, 880, '1', "
          "DATE '2024-03-14', 900.5, '33.444.555/0001-81', '123456789', 501)",
          "INSERT INTO VORTA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO, "
          "NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO, VALOR_DOCUMENTO, MUNICIPIO_DESCARREGAMENTO_ID) "
          "VALUES (3, 42, 2, 17, '2', DATE '2024-03-13', 4000, 501)",
      })
    db.exec(sql);
  std::vector<std::string> l = Monta();
  // The address complement is an optional line: the company has none in the plain manifest's text,
  // and it appears once the column is filled.
  EXPECT_NE(std::find(l.begin(), l.end(), "XCPL_33=GALPAO 2"), l.end());
  auto inicio = std::find(l.begin(), l.end(), "incluirinfMunDescarga");
  ASSERT_NE(inicio, l.end());
  // The end of the range is one past the salvar line, so the closing line is part of the
  // comparison.
  const std::vector<std::string> descarga(inicio,
                                          std::find(inicio, l.end(), "salvarinfMunDescarga") + 1);
  // The second bar code has 36 digits: 35, 5, 33444555000181, 00000000123456, 2, 2, 15 and 6. The
  // total of 1234.56 is written in cents and padded to 14 digits. The last digit is modulo 11 with
  // weights 2 to 9 from the right: the products add up to 423, the remainder is 5 and 11 - 5 gives
  // 6.
  EXPECT_EQ(descarga, (std::vector<std::string>{
                          "incluirinfMunDescarga",
                          "CMUNDESCARGA_46=3509502",
                          "XMUNDESCARGA_47=CAMPINAS",
                          "incluirinfCT",
                          "NCT_52=17",
                          "SERIE_53=2",
                          "DEMI_55=2024-03-13",
                          "VCARGA_56=4000.00",
                          "salvarinfCT",
                          "incluirinfNFe",
                          "CHNFE_58=35240311222333000181550010000000611000000615",
                          // state, FS-DA, recipient, total in cents, no own nor
                          // substituted ICMS, day of issue, check digit
                          "SEGCODBARRA_59=355334445550001810000000012345622156",
                          "salvarinfNFe",
                          "incluirinfNF",
                          "CNPJ_61=33444555000181",
                          "UF_62=SP",
                          "NNF_63=880",
                          "SERIE_64=1",
                          "DEMI_65=2024-03-14",
                          "VNF_66=900.50",
                          "PIN_67=123456789",
                          "salvarinfNF",
                          "salvarinfMunDescarga",
                      }));
  // Normal emission: no second bar code.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 1 WHERE ID_NOTA_FISCAL = 61");
  // The text is built again from the changed row. The note itself still goes out by its key; only
  // the extra field depends on the emission form.
  EXPECT_FALSE(TemCampo(Monta(), "SEGCODBARRA_59"));
}

TEST_F(MDFeTX2Test, ModalRodoviarioComReboquesValesEContratantePorNotaTecnica) {
  NovoMDFe();
  // Vehicle 1 is the tractor and belongs to the company, so it gets no owner lines; trailer 3 has
  // another owner, whose data goes out. An owner of type 'F' is written with a CPF field and as
  // type 2. Registrations are padded to eight digits: 12345 becomes 00012345 and 777 becomes
  // 00000777. The CIOT row has a number but a NULL beside it, which makes it incomplete, and it
  // produces no line.
  for (const char* sql : {
           "UPDATE VORTA_FIS.MDFE SET RNTRC = '12345' WHERE ID_MDFE = 42",
           "INSERT INTO VORTA_FIS.MDFE_VEICULO (ID_MDFE_VEICULO, ID_MDFE, ORDEM, CODIGO_INTERNO, "
           "PLACA, TARA, CAPACIDADE_KG, OUTRO_PROPRIETARIO, TIPO_RODADO, TIPO_CARROCERIA, UF) "
           "VALUES (1, 42, 1, 'CAV1', 'ABC1D23', 9000, 30000, 0, '03', '02', 'MG')",
           // trailer 2 has no code: it is not listed
           "INSERT INTO VORTA_FIS.MDFE_VEICULO (ID_MDFE_VEICULO, ID_MDFE, ORDEM, PLACA) "
           "VALUES (2, 42, 2, 'XXX0000')",
           "INSERT INTO VORTA_FIS.MDFE_VEICULO (ID_MDFE_VEICULO, ID_MDFE, ORDEM, CODIGO_INTERNO, "
           "PLACA, TARA, CAPACIDADE_KG, OUTRO_PROPRIETARIO, PROPRIETARIO_TIPO, "
           "PROPRIETARIO_CPF_CNPJ, PROPRIETARIO_RNTRC, PROPRIETARIO_NOME, PROPRIETARIO_IE, "
           "PROPRIETARIO_UF, TIPO_CARROCERIA, UF) VALUES (3, 42, 3, 'REB3', 'DEF4G56', 7000, "
           "25000, 1, 'F', '12345678909', '777', 'JOAO CARRETEIRO', 'ISENTO', 'SP', '02', 'SP')",
           "INSERT INTO VORTA_FIS.MDFE_CIOT VALUES (1, 42, '123', NULL)",
           "INSERT INTO VORTA_FIS.MDFE_CONTRATANTE (ID_MDFE_CONTRATANTE, ID_MDFE, CNPJ, NOME, "
           "NUMERO_CONTRATO, VALOR_GLOBAL_CONTRATO) VALUES (1, 42, '33444555000181', "
           "'CLIENTE MODELO', 'CT-9', 1500)",
       })
    db.exec(sql);
  // Leaves out the batch header and main group, which another test compares in full, so that only
  // the groups under test remain.
  auto depoisDoPrincipal = [](const std::vector<std::string>& l) {
    auto fim = std::find(l.begin(), l.end(), "salvarenviMDFe");
    return std::vector<std::string>(fim + 1, l.end());
  };

  // No note in force and an incomplete CIOT: the contracting party goes, without its contract.
  EXPECT_EQ(depoisDoPrincipal(Monta()), (std::vector<std::string>{"incluirRodo",
                                                                  "RNTRC_RODO_2=00012345",
                                                                  "CINT_RODO_5=CAV1",
                                                                  "PLACA_RODO_6=ABC1D23",
                                                                  "TARA_RODO_7=9000",
                                                                  "CAPKG_RODO_8=30000",
                                                                  "TPROD_RODO_34=03",
                                                                  "TPCAR_RODO_35=02",
                                                                  "UF_RODO_36=MG",
                                                                  "salvarRodo",
                                                                  "incluirveicReboque",
                                                                  "CINT_RODO_16=REB3",
                                                                  "PLACA_RODO_17=DEF4G56",
                                                                  "TARA_RODO_18=7000",
                                                                  "CAPKG_RODO_19=25000",
                                                                  "CPF_RODO_37=12345678909",
                                                                  "RNTRC_RODO_22=00000777",
                                                                  "XNOME_RODO_39=JOAO CARRETEIRO",
                                                                  "IE_RODO_40=ISENTO",
                                                                  "UF_RODO_41=SP",
                                                                  "TPPROP_42=2",
                                                                  "TPCAR_RODO_43=02",
                                                                  "UF_RODO_44=SP",
                                                                  "salvarveicReboque",
                                                                  "INCLUIRINFCONTRATANTE",
                                                                  "CNPJ_RODO_173=33444555000181",
                                                                  "XNOME_210=CLIENTE MODELO",
                                                                  "SALVARINFCONTRATANTE"}));

  // Notes 2021.001 and 2022.001 in force since yesterday, and a toll voucher.
  EmVigor("2021.001", "1.01", kInicio - 1);
  // Both notes are registered before the next build; the builder looks up what is in force each
  // time it runs, so the same manifest now gives a different text.
  EmVigor("2022.001", "1", kInicio - 1);
  // The last two values are the voucher type and the vehicle category, expected below as 1 and as
  // 07, padded to two digits.
  db.exec(
      "INSERT INTO VORTA_FIS.MDFE_VALE_PEDAGIO VALUES (1, 42, '11111111000111', "
      "'11222333000181', 'C-1', 85.5, 1, 7)");
  const std::vector<std::string> l = depoisDoPrincipal(Monta());
  const std::vector<std::string> vale = {
      "incluirdisp",         "CNPJFORN_RODO_25=11111111000111", "CNPJPG_RODO_26=11222333000181",
      "NCOMPRA_RODO_27=C-1", "VVALEPED_RODO_71=85.50",          "TPVALEPED_RODO_212=1",
      "salvardisp"};
  // std::search wants the whole voucher group as one unbroken run, wherever it stands, because the
  // rest of the text is not under test here.
  EXPECT_NE(std::search(l.begin(), l.end(), vale.begin(), vale.end()), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), "CATEGCOMBVEIC_RODO_213=07"), l.end());
  // The contracting party's row is still in the table; it is the voucher that now keeps the group
  // out.
  EXPECT_EQ(std::find(l.begin(), l.end(), "INCLUIRINFCONTRATANTE"), l.end());
}

// The payment: bank account without note 2021.001, PIX instead of it under
// the note; components, and instalments numbered by due date.
TEST_F(MDFeTX2Test, PagamentoDoFreteComPixSoSobANotaTecnica) {
  NovoMDFe();
  // The row has both a bank account and a PIX key, so the note in force alone decides which is
  // written. The instalment with the later due date is entered first, to show that the numbering
  // follows the date and not the id. The figures add up: an advance of 300 and two instalments of
  // 600 make the contract's 1500.
  for (const char* sql : {
           "INSERT INTO VORTA_FIS.MDFE_PAGAMENTO_FRETE (ID_MDFE_PAGAMENTO_FRETE, ID_MDFE, "
           "ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, "
           "CHAVE_PIX, VALOR_CONTRATO, VALOR_ADIANTAMENTO) VALUES (1, 42, 100, 1, 1, '1234', '5', "
           "'pix@exemplo.com.br', 1500, 300)",
           "UPDATE VORTA_VEN.ENTIDADE SET TIPO_ENTIDADE = 'J' WHERE ID_ENTIDADE = 100",
           "INSERT INTO VORTA_FIS.MDFE_COMPONENTES_PAG_FRETE VALUES (1, 1, '2', 1500, 'FRETE')",
           "INSERT INTO VORTA_FIS.MDFE_PAGAMENTO_PRAZO VALUES (1, 1, DATE '2024-05-15', 600)",
           "INSERT INTO VORTA_FIS.MDFE_PAGAMENTO_PRAZO VALUES (2, 1, DATE '2024-04-15', 600)",
       })
    db.exec(sql);
  // Payment is the last group in the text, so everything from its opening line to the end belongs
  // to it. Without the group the result is empty and the comparison fails.
  auto pagamento = [](const std::vector<std::string>& l) {
    auto de = std::find(l.begin(), l.end(), "incluirinfPag");
    return std::vector<std::string>(de, l.end());
  };
  // Components and instalments are the same with and without the notes, so both expectations below
  // share this list.
  const std::vector<std::string> componentesEPrazos = {
      "incluirComp",          "TPCOMP_194=02",       "VCOMP_195=1500.00", "XCOMP_196=FRETE",
      "salvarComp",           "incluirinfPrazo",     "NPARCELA_197=001",  "DVENC_198=2024-04-15",
      "VPARCELA_199=600.00",  "salvarinfPrazo",      "incluirinfPrazo",   "NPARCELA_197=002",
      "DVENC_198=2024-05-15", "VPARCELA_199=600.00", "salvarinfPrazo"};

  // Bank 1 is padded to 001, and the branch 1234 is written together with its digit 5 as 12345.
  // The advance of 300 is on the row but gets no line yet. The payer is set to type 'J', so its
  // document goes out as a CNPJ.
  std::vector<std::string> esperado = {"incluirinfPag",
                                       "XNOME_185=ACOUGUE BOI BOM LTDA",
                                       "CNPJ_187=33444555000181",
                                       "VCONTRATO_189=1500.00",
                                       "INDPAG_190=1",
                                       "CODBANCO_191=001",
                                       "CODAGENCIA_192=12345",
                                       "salvarinfPag"};
  esperado.insert(esperado.end(), componentesEPrazos.begin(), componentesEPrazos.end());
  EXPECT_EQ(pagamento(Monta()), esperado);

  // in force on the server's date itself
  EmVigor("2021.001", "1.01", kInicio);
  EmVigor("2021.002", "1.02", kInicio);
  // The PIX key takes the place of both bank lines instead of joining them, and the advance now
  // appears.
  esperado = {"incluirinfPag",
              "XNOME_185=ACOUGUE BOI BOM LTDA",
              "CNPJ_187=33444555000181",
              "VCONTRATO_189=1500.00",
              "INDPAG_190=1",
              "PIX_215=pix@exemplo.com.br",
              "VADIANT_216=300.00",
              "salvarinfPag"};
  esperado.insert(esperado.end(), componentesEPrazos.begin(), componentesEPrazos.end());
  EXPECT_EQ(pagamento(Monta()), esperado);
}

// The hash is the SHA-1 of the CSRT and the access key in Base64, as the
// authority's layout reads it (28 characters); a hex digest is refused there.
// The MDF-e's time carries the offset of the issuer's state.
TEST_F(MDFeTX2Test, AHoraDeEmissaoLevaOFusoDoEstadoDaEmpresa) {
  NovoMDFe();
  // The clock time stays at 10:00:00 for each state and only the offset changes: the stored time
  // is taken as the issuer's local time and is not converted.
  for (const Fuso& fuso : kFusos) {
    // Names the state in a failure message, which would otherwise not tell which turn of the loop
    // failed.
    SCOPED_TRACE(fuso.doEstado);
    // The state has to change before Monta, since the offset is worked out when the text is built.
    FusoDaEmpresa(fuso.doEstado);
    const std::vector<std::string> l = Monta();
    EXPECT_NE(
        std::find(l.begin(), l.end(), std::string("DHEMI_14=2024-03-15T10:00:00") + fuso.escrito),
        l.end());
  }
}

TEST_F(MDFeTX2Test, HashDoResponsavelTecnicoSoQuandoAEmpresaOEnvia) {
  NovoMDFe();
  // The id and the code are both filled in while the flag is 0, so the two absent fields below can
  // only be due to the flag.
  db.exec(
      "UPDATE VORTA_NFE.PARAMETROS SET ID_CSRT_RESP_TECNICO = '01', CSRT_RESP_TECNICO = "
      "'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO', ENVIA_HASH_RESP_TECNICO = 0");
  EXPECT_FALSE(TemCampo(Monta(), "IDCSRT_183"));
  EXPECT_FALSE(TemCampo(Monta(), "HASHCSRT_184"));

  db.exec("UPDATE VORTA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1");
  const std::vector<std::string> l = Monta();
  // The expected value comes from the NF-e's own hash function, so both documents must agree on
  // the order of code and key.
  const std::string hash = TNFeTX2::hashCSRT("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO", kChave);
  // SHA-1 gives 20 bytes, and Base64 writes each started group of 3 bytes as 4 characters: 7
  // groups, 28 characters. A hex digest would have 40.
  ASSERT_EQ(hash.size(), 28u);
  EXPECT_NE(std::find(l.begin(), l.end(), "IDCSRT_183=01"), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), "HASHCSRT_184=" + hash), l.end());
}

TEST_F(MDFeTX2Test, SemChaveDeAcessoRecusaEDeixaAColunaIntacta) {
  NovoMDFe(nullptr);
  // Built by hand instead of through Monta, which expects the structure to come back with the
  // usual key.
  TMDFeTX2 tx2(Console());
  TMDFe mdfe;
  mdfe.id_mdfe = 42;
  try {
    tx2.montarTX2MDFe(mdfe, 1);
    // Reached only if the build goes through without a key; otherwise the call above jumps to the
    // handler.
    FAIL() << "sem chave";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Atenção! A Chave de acesso não foi gerada corretamente!");
  }
  // The column was NULL from the start and must still be, which shows that the key is checked
  // before any text is stored.
  EXPECT_TRUE(db.value("SELECT ARQUIVO_TX2 FROM VORTA_FIS.MDFE WHERE ID_MDFE = 42").IsNull());
}

}  // namespace
}  // namespace vorta
