// The mapping load of the supplier-XML import: a document, as the source
// dialog hands it to the current mapping form, is bound, loaded into the
// form's memory tables (header, issuer, proposed titles, a CT-e's
// documents) and mapped onto the plant's materials, CFOPs and tax
// situations by the category the clerk types. The first byte chooses the
// kind (NF-e or CT-e), the supplier the list knows (none or 51) and the
// category (1 or 2); the rest is the document. Whatever comes, the form
// loads it or raises vorta::Exception - no other exception, crash, hang or
// sanitizer report - and writes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "fuzz/FuzzAmbiente.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"

namespace {

vorta::fuzz::Ambiente& Ambiente() {
  static vorta::fuzz::Ambiente& a = []() -> vorta::fuzz::Ambiente& {
    static vorta::fuzz::Ambiente ambiente;
    for (const char* sql : {
             "INSERT INTO VORTA.CONFIG_VORTA (CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL) VALUES (1058, 1)",
             "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF) VALUES (1, "
             "'FRIGORIFICO MODELO LTDA', '11.222.333/0001-81', 'MG')",
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, UF, "
             "ATIVA) VALUES (151, 151, 'EMBALAGENS', '77888999000100', 'MG', 1), (170, 170, "
             "'TRANSPORTES MINAS', '33444555000166', 'MG', 1)",
             "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
             "UF, SITUACAO) VALUES (51, 151, 'EMBALAGENS', '77.888.999/0001-00', 'MG', 'A'), "
             "(70, 170, 'TRANSPORTES MINAS', '33.444.555/0001-66', 'MG', 'A')",
             "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, "
             "DESCRICAO, ATIVA, SERVICOS, RELACIONAR_DOCUMENTOS, DEVOLUCAO) VALUES "
             "(1, 'COMPRA', 1, 0, 0, 0), (2, 'FRETE', 1, 1, 1, 0)",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) "
             "VALUES (3, 1, 'ALMOXARIFADO CENTRAL')",
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
             "('UN', 'UNIDADE'), ('CX', 'CAIXA'), ('SV', 'SERVICO')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "SITUACAO, CODIGO_ALMOXARIFADO, APLICACAO_DIRETA) VALUES "
             "(1001, 'CAIXA PAPELAO', 'UN', 'D', 3, 0), (2001, 'FRETE', 'SV', 'D', 3, 0)",
             "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
             "CODIGO_MATERIAL, CODIGO_FORNECEDOR, CODIGO_MATERIAL_FORNECEDOR) VALUES "
             "(1, 1001, 51, 'CX-60')",
             "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
             "FATOR_CONVERSAO) VALUES (1001, 'CX', 10), (2001, 'SV', 1)",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, "
             "TIPO_NATUREZA, OPERACAO) VALUES ('1101', 'COMPRA', 'DE', 'E'), "
             "('1352', 'TRANSPORTE', 'DE', 'E')",
             "INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 1, '5101', '1101')",
             "INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (102, 2, '5352', '1352')",
             "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, "
             "SEQUENCIAL_ESPECIE_DEFAULT) VALUES (1, 4)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, "
             "CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('000', 1, 0), ('040', 2, 0)",
             "INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (101, 1, '000', '000')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, "
             "CODIGO_TIPO_TRIBUTACAO, OPERACAO) VALUES ('050', 1, 'E'), ('053', 2, 'E')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, OPERACAO) VALUES ('50', 1, 0, 'E'), "
             "('70', 2, 0, 'E')",
         })
      ambiente.db.exec(sql);
    vorta::F_PesquisaGlobal5 =
        vorta::make<vorta::TF_PesquisaGlobal5>(&vorta::Application(), "F_PesquisaGlobal5");
    return ambiente;
  }();
  return a;
}

}  // namespace

// The schema is loaded before the first input, outside its time limit.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Ambiente();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Ambiente();
  const bool cte = data[0] & 1;
  const std::string especie = cte ? "CTE" : "NFE";
  const std::string documento(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    auto* f = vorta::make<vorta::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(
        &vorta::Application(), "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo");
    vorta::ScopeExit libera([f] { f->Free(); });
    f->CodigoEmpresa = 1;
    f->UfEmpresa = "MG";
    f->nEspecie = especie;
    if (data[0] & 2) f->codigo_fornecedor = 51;
    f->PoeDocumento(documento);
    f->ExecutaWS(especie);
    f->CarregaDadosNotaFiscal();
    // The clerk's category maps every line.
    f->edt_Data->SetText("15/03/2024");
    f->edt_CategoriaEntrada->SetText(data[0] & 4 ? "2" : "1");
    f->edt_CategoriaEntradaExit(f->edt_CategoriaEntrada);
  } catch (const vorta::Exception&) {
  }
  return 0;
}
