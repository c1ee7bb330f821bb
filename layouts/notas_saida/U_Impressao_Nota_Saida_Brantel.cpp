#include "layouts/notas_saida/U_Impressao_Nota_Saida_Brantel.h"

#include "frame/RotinasNovaQuery.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/notas_saida/ImpressaoNotaSaidaBrantel.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Brantel_Quimica.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

const char* const kEmpresaDaNota = R"sql(
 SELECT /*PRG#6197*/ codigo_empresa
   FROM vorta_mat.nota_saida
  WHERE sequencial_nota_saida = :nota_saida
)sql";

// The chemicals company prints on a form of its own.
constexpr int kEmpresaQuimica = 6;

TFormularioBrantel FormularioBrantel() {
  TFormularioBrantel b;
  TFormularioNotaSaida& f = b.nota;
  f.linhas = 66;
  f.colunas = 96;
  f.spooler = false;
  f.serie = {4, 106};
  f.numero = {4, 144};
  f.natureza = {9, 2};
  f.estiloNatureza = {comp17};
  f.cfop = {9, 49};
  f.cliente = {12, 2};
  f.documento = {12, 104};
  f.emissao = {12, 148};
  f.endereco = {14, 4};
  f.bairro = {14, 90};
  f.cep = {14, 124};
  f.saida = {14, 148};
  f.cidade = {16, 4};
  f.fone = {16, 66};
  f.uf = {16, 95};
  f.inscricao = {16, 106};
  b.selo = {17, 10};
  f.linhaItens = 19;
  f.colCodigo = 2;
  f.colDescricao = 12;
  f.colClassificacao = 70;
  f.colSituacao = 75;
  f.colUnidade = 81;
  f.colQuantidade = 87;
  f.colUnitario = 100;
  f.colTotal = 120;
  f.colIcms = 136;
  f.colLinhas = 2;
  f.larguraFatia = 143;
  f.colFatia = 2;
  f.baseIcms = {39, 12};
  f.valorIcms = {39, 44};
  f.baseSubstituicao = {39, 80};
  f.valorSubstituicao = {39, 110};
  f.totalProdutos = {39, 138};
  f.frete = {41, 12};
  f.seguro = {41, 44};
  f.despesas = {41, 80};
  f.ipi = {41, 110};
  f.totalNota = {41, 138};
  f.transportadora = {44, 2};
  f.tipoFrete = {44, 99};
  f.placa = {44, 102};
  f.cgcTransportadora = {44, 128};
  f.enderecoTransp = {46, 2};
  f.cidadeTransp = {46, 82};
  f.ufTransp = {46, 120};
  f.inscricaoTransp = {46, 128};
  f.volumes = {48, 12};
  f.especie = {48, 20};
  f.marca = {48, 50};
  f.pesoBruto = {48, 116};
  f.pesoLiquido = {48, 142};
  f.pedido = {49, 30};
  b.linhasPrimeira = 14;
  b.colPesoItem = 58;
  return b;
}

}  // namespace

void Impressao_Nota_Saida_Brantel(TF_Nota_Faturada** Form) {
  // The note under the list's cursor decides the form of the whole batch.
  bool quimica = false;
  {
    Owned<TQuery> empresa = NovaQuery(kEmpresaDaNota);
    empresa->ParamByName("nota_saida")
        .SetValue((*Form)->Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    empresa->Open();
    quimica =
        !empresa->IsEmpty() && empresa->FieldByName("codigo_empresa")->AsFloat() == kEmpresaQuimica;
  }
  if (quimica) {
    Impressao_Nota_Saida_Brantel_Quimica(Form);
    Abort();
  }
  static const TFormularioBrantel formulario = FormularioBrantel();
  ImprimeNotasBrantel(Form, formulario);
}

}  // namespace vorta
