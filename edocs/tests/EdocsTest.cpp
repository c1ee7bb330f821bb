#include "edocs/tests/EdocsTest.h"

#include "edocs/console/U_eDoc.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/U_Preview.h"
#include "frame/tests/PdfText.h"
#include "platform/os/Files.h"
#include "platform/report/Banded.h"
#include "platform/report/Pdf.h"
#include "platform/report/Preview.h"
#include "platform/ui/Forms.h"

namespace vorta {

EdocsTest::EdocsTest() {
  Shell::SetRunner(&shell);
  // The plant's machine prints through its print command.
  Shell::SetPrintCommand({"lp"});
  manager.AceitaConta({"11222333000181", "1", "edoc", kSenha});
  for (
      const char* sql : {
          "INSERT INTO VORTA.CONFIG_VORTA (CODIGO_PAIS_EMPRESA, ATIVA_LOG_AUDITORIA) VALUES "
          "(1058, 1)",
          "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CGC, "
          "INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, TELEFONE, "
          "RAMO_ATIVIDADE, CODIGO_MUNICIPIO, CODIGO_REGIME_TRIBUTARIO) VALUES (1, "
          "'FRIGORIFICO MODELO LTDA', 'FRIGORIFICO MODELO', '11.222.333/0001-81', '123.456.789', "
          "'RODOVIA BR 050 KM 10', 'S/N', 'DISTRITO INDUSTRIAL', 'UBERABA', 'MG', '38000-000', "
          "'(34) 3333-0000', 'FRIG', 3170107, 3)",
          "INSERT INTO VORTA_MAT.ESTADO (UF, NOME) VALUES ('MG', 'MINAS GERAIS')",
          "INSERT INTO VORTA_MAT.ESTADO (UF, NOME) VALUES ('SP', 'SAO PAULO')",
          "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE, SERIE, VERSAO_XML_NFE) "
          "VALUES (1, 1, '1', '4.00')",
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, "
          "INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, TELEFONE, "
          "CODIGO_MUNICIPIO) VALUES (100, 100, 'ACOUGUE BOI BOM LTDA', '33.444.555/0001-81', "
          "'111.222.333.444', 'RUA DAS CARNES', '45', 'CENTRO', 'SAO PAULO', 'SP', '01001-000', "
          "'(11) 4444-5555', 3550308)",
          "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
          "VALUES (1, 100, 'FA', 'fiscal@boibom.com.br')",
          "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (10, "
          "100, 'ACOUGUE BOI BOM LTDA')",
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, "
          "INSCRICAO_ESTADUAL, ENDERECO, CIDADE, UF) VALUES (101, 101, 'TRANSPORTES RAPIDOS', "
          "'55.555.555/0001-55', '999.888', 'AV DO TRANSPORTE 1', 'UBERABA', 'MG')",
          "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
          "RAZAO_SOCIAL, CGC) VALUES (5, 101, 'TRANSPORTES RAPIDOS', '55.555.555/0001-55')",
          "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_BARRA) VALUES (90, "
          "'CARNE', '7891234567895')",
          "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
          "DESCRICAO_FATURAMENTO, CODIGO_MATERIAL, UNIDADE, CLASSIFICACAO_FISCAL) VALUES (9, 9, "
          "'CARNE', 'CARNE BOVINA DESOSSADA CONGELADA', 90, 'KG', '0202.30.00')",
          "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME, USERNAME) "
          "VALUES (1, 200, 'OPERADOR FISCAL', 'VORTA')",
          "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
          "CODIGO_CARTEIRA) VALUES (1, 'Boleto Bancário', 'CO', '17')",
          "INSERT INTO VORTA_FIN.CARTEIRA (CODIGO_CARTEIRA, CARTEIRA_IMPRESSAO) VALUES ('17', '17')",
          "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA) VALUES "
          "(1, 1, '3456')",
          "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, "
          "SERIE, ESPECIE) VALUES (1, 'VENDA DE MERCADORIA', 1, '1', 'NF')",
          // The boletos are drawn on an account homologated for them.
          "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE) VALUES (1, "
          "'BANCO MODELO', 1)",
          "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
          "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NUMERO_BOLETO, NOME, "
          "CODIGO_EMPRESA_BANCO) VALUES (1, 1, 1, 1, '12345', '6', 0, 'COBRANCA', '1234567')",
          "INSERT INTO VORTA_FIN.CONTA_CORRENTE_ESPECIE (SEQUENCIAL_CONTA_CORRENTE, "
          "ID_ESPECIE_COBRANCA, CODIGO_EMPRESA) VALUES (1, 1, 1)",
          "INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, "
          "SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (1, 1, 1, 1)",
      })
    db.exec(sql);
  db.exec(
      "INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, "
      "EDOC_USUARIO, EDOC_SENHA, EDOC_DELIMITADOR, EDOC_MOTIVOS_CONTINGENCIA, IMPRESSORAS_EDOC, "
      "IDENTIFICACAO_AMBIENTE_NFE, VERSAO_XML) VALUES (1, '127.0.0.1', :PORTA, '1', 'edoc', "
      ":SENHA, '|', 'SEFAZ fora do ar; ;Falha de comunicação', 'Padrão;Expedição', 2, '4.00')",
      {{"PORTA", Variant(manager.Porta())}, {"SENHA", Variant(kSenha)}});
  db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;");
}

void EdocsTest::TearDown() {
  F_eDoc = nullptr;
  FrameTest::TearDown();
  Shell::SetRunner(nullptr);
  Shell::SetPrintCommand({});
}

std::vector<std::string> EdocsTest::Impressos() const {
  std::vector<std::string> r;
  for (const auto& argv : shell.Calls)
    if (!argv.empty() && argv[0] == "lp") r.push_back(argv.back());
  return r;
}

std::vector<ArgumentVector> SemBoletos(const std::vector<ArgumentVector>& Chamadas) {
  std::vector<ArgumentVector> r;
  for (const ArgumentVector& argv : Chamadas)
    if (argv.empty() || ExtractFileName(argv.back()) != "Merge.pdf") r.push_back(argv);
  return r;
}

std::vector<int> EdocsTest::EmProcessamento(int numero, int pedidos) {
  std::vector<int> notas = Fatura(numero, pedidos);
  for (int id : notas) {
    db.exec("BEGIN VORTA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:ID, 1, NULL); END;",
            {{"ID", Variant(id)}});
    manager.DesfechoSefaz(Chave(id), edoc::ManagerEdocStandIn::Desfecho::Processando);
  }
  Romaneio(numero, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
  for (int id : notas) EXPECT_EQ(Situacao(id), "P");
  return notas;
}

std::vector<int> EdocsTest::Fatura(int numero, int pedidos) {
  db.exec(
      "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, PLACA_VEICULO, "
      "UF_PLACA, NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA, CODIGO_MODALIDADE_FRETE) VALUES (:R, "
      "1, :D, 'ABC1D23', 'MG', 'L-77', 5, 0)",
      {{"R", Variant(numero)}, {"D", Variant(TDateTime(kInicio))}});
  for (int i = 1; i <= pedidos; ++i) {
    const int pedido = numero * 100 + i;
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA, SITUACAO, "
        "SEQUENCIAL_ROMANEIO, PEDIDO_CLIENTE) VALUES (:P, :P, 1, 10, 1, 1, 'A', :R, 'PC-' || :P)",
        {{"P", Variant(pedido)}, {"R", Variant(numero)}});
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_PESO, VALOR_UNITARIO) "
        "VALUES (:P, :P, 9, 10, 10, 10, 25)",
        {{"P", Variant(pedido)}});
  }
  db.exec("BEGIN VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:R); END;", {{"R", Variant(numero)}});
  std::vector<int> ids;
  for (const auto& linha :
       db.exec("SELECT ID_NOTA_FISCAL FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R "
               "ORDER BY SEQUENCIAL_NOTA_SAIDA",
               {{"R", Variant(numero)}})
           .Rows)
    ids.push_back(linha[0].AsInteger());
  return ids;
}

void EdocsTest::ParametroNFe(const std::string& coluna, const std::string& valor) {
  db.exec("UPDATE VORTA_NFE.PARAMETROS SET " + coluna + " = " + valor +
          " WHERE CODIGO_EMPRESA = 1");
}

void EdocsTest::ParametroVendas(const std::string& coluna, const std::string& valor) {
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET " + coluna + " = " + valor +
          " WHERE CODIGO_EMPRESA = 1");
}

void EdocsTest::FusoDaEmpresa(const char* doEstado) {
  db.exec(std::string("UPDATE VORTA_MAT.ESTADO SET FUSO_HORARIO = ") + doEstado +
          " WHERE UF = (SELECT UF FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1)");
}

TF_eDoc& EdocsTest::Romaneio(int numero, const std::function<void(TF_eDoc&)>& pessoa) {
  if (F_eDoc) F_eDoc->Free();
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  ui.onModal<TF_eDoc>([pessoa](TF_eDoc& f) {
    if (pessoa) pessoa(f);
    if (f.Modal() && f.ModalResult() == mrNone) f.Close();
  });
  LimpaClausulaIn(14);
  InsereClausulaIn(14, Variant(numero));
  F_eDoc->gerenciarRomaneio();
  return *F_eDoc;
}

TF_eDoc& EdocsTest::Nota(int id, const std::function<void(TF_eDoc&)>& pessoa) {
  if (F_eDoc) F_eDoc->Free();
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  ui.onModal<TF_eDoc>([pessoa](TF_eDoc& f) {
    if (pessoa) pessoa(f);
    if (f.Modal() && f.ModalResult() == mrNone) f.Close();
  });
  TNFe nota;
  F_eDoc->gerenciarNFe(id, nota);
  return *F_eDoc;
}

Variant EdocsTest::Coluna(int id, const std::string& coluna) {
  return db.value("SELECT " + coluna + " FROM VORTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID",
                  {{"ID", Variant(id)}});
}

std::string EdocsTest::Situacao(int id) { return Coluna(id, "SITUACAO").AsString(); }

std::string EdocsTest::Chave(int id) {
  Variant v = Coluna(id, "CHAVE_ACESSO");
  return v.IsNull() ? std::string() : v.AsString();
}

std::vector<std::string> EdocsTest::Log(const TF_eDoc& f) const {
  return f.RichProgresso->Lines.Lines();
}

std::vector<std::string> EdocsTest::Log(const TF_eDoc& f, TColor cor) const {
  std::vector<std::string> linhas;
  for (int i = 0; i < f.RichProgresso->Lines.Count(); ++i)
    if (f.RichProgresso->LineAttributes(i).Color == cor && !f.RichProgresso->Lines[i].str().empty())
      linhas.push_back(f.RichProgresso->Lines[i].str());
  return linhas;
}

void EdocsTest::LePreviews(std::vector<std::string>& textos) {
  ui.onModal<TF_Preview>(
      [&textos](TF_Preview& p) {
        textos.push_back(PdfText(RenderPdf(p.ppViewer1->Report()->Generate())));
        p.B_Sair->userClick();
      },
      true);
}

}  // namespace vorta
