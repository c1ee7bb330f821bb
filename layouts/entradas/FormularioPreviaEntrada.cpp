#include "layouts/entradas/FormularioPreviaEntrada.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "invoicing/RotinasTextoFixo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

const std::string kEtiquetaPreviaEntrada = "/*PRG #7653*/";

// The client is the one the list's row names; the carrier the note's, or
// the list row's when the note has none.
inline constexpr const char* kSqlCabecalhoPrevia = R"sql(
SELECT NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA,
       NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.ESPECIE,
       NOTA_ENTRADA.SERIE, NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO,
       NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.DESCONTOS DESCONTO,
       NOTA_ENTRADA.FRETE, NOTA_ENTRADA.DESPESAS_ACESSORIAS, NOTA_ENTRADA.USO_INTERNO,
       NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO, NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO,
       NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,
       NOTA_ENTRADA.OBSERVACOES observacoes_corpo, NOTA_ENTRADA.OBSERVACOES OBSERVACAO_NOTA,
       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O Mesmo') RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       (SELECT SUM(ITEM_ENTRADA.QUANTIDADE_UND) FROM VORTA_MAT.ITEM_ENTRADA
         WHERE ITEM_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_VOLUMES,
       '2' TIPO_FRETE,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA,
       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.CGC CGC_CLIENTE,
       CLIENTE.FONE FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE, CLIENTE.TIPO_PESSOA,
       CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.INSCRICAO_ESTADUAL) IE_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CEP) CEP_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.UF) UF_CLIENTE,
       VORTA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       VORTA_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,
       VORTA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,
       VORTA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_ICMS,
       VORTA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI
  FROM VORTA_MAT.NOTA_ENTRADA, VORTA_FIN.CLIENTE, VORTA_MAT.NATUREZA_OPERACAO,
       VORTA_VEN.TRANSPORTADORA
 WHERE NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND CLIENTE.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO (+) = VORTA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
 AND ( (NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA) OR 
         ( (NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA IS NULL) and (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA) ) 
       ) 
)sql";

class Previa {
 public:
  Previa(TRDprint& rd, const TFolhaPreviaEntrada& f, TQuery& q) : rd_(rd), f_(f), q_(q) {}

  std::string Texto(const char* c) const { return q_.FieldByName(c)->AsString(); }
  double Valor(const char* c) const { return q_.FieldByName(c)->AsFloat(); }
  std::string Data(const char* c) const {
    TField* campo = q_.FieldByName(c);
    return campo->IsNull() ? "" : DateToStr(campo->AsDateTime());
  }
  // A place without styles prints in the plain default.
  void Imp(const CampoContinuoEntrada& c, const std::string& texto) const {
    if (c.Linha > 0) rd_.ImpF(c.Linha, c.Coluna, texto, c.Fontes);
  }
  static std::string Corta(const std::string& texto, int tamanho) {
    return tamanho > 0 ? Copy(texto, 1, tamanho) : texto;
  }

  void Cabecalho() const {
    const std::string numero = FormatFloat("000000", Valor("NOTA_ENTRADA"));
    Imp(f_.Xx, "XX");
    Imp(f_.Numero, numero);
    ImpCamposLinha(
        rd_,
        {CampoNaFolha(f_.Operacao, Copy(Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40)),
         CampoNaFolha(f_.CodigoOperacao, Texto("CODIGO_NATUREZA_OPERACAO")),
         CampoNaFolha(f_.Nome, Corta(Texto("RAZAO_SOCIAL_CLIENTE"), f_.TamanhoNome)),
         CampoNaFolha(f_.Documento, DocumentoNotaEntrada(Texto("CGC_CLIENTE"))),
         CampoNaFolha(f_.Emissao, Data("DATA_EMISSAO")),
         CampoNaFolha(f_.Endereco, Corta(Texto("ENDERECO_CLIENTE"), f_.TamanhoEndereco)),
         CampoNaFolha(f_.Bairro, Texto("BAIRRO_CLIENTE")),
         CampoNaFolha(f_.Cep, Texto("CEP_CLIENTE")), CampoNaFolha(f_.Entrada, Data("DATA_ENTRADA")),
         CampoNaFolha(f_.Cidade, Texto("CIDADE_CLIENTE")),
         CampoNaFolha(f_.Fone, Texto("FONE_CLIENTE")), CampoNaFolha(f_.Uf, Texto("UF_CLIENTE")),
         CampoNaFolha(f_.Inscricao, Texto("IE_CLIENTE"))},
        {{f_.Xx.Linha, f_.Xx.Coluna}, {f_.Numero.Linha, f_.Numero.Coluna}});
  }

  // The item lines; how many.
  int Itens(TQuery& itens) const {
    int linha = f_.PrimeiraLinhaItem, contados = 0;
    const int* c = f_.ColItens;
    auto imp = [&](int coluna, const std::string& texto) {
      rd_.ImpF(linha, coluna, texto, f_.EstiloItens);
    };
    for (itens.First(); !itens.Eof(); itens.Next(), ++linha, ++contados) {
      auto t = [&](const char* n) { return itens.FieldByName(n)->AsString(); };
      auto v = [&](const char* n) { return itens.FieldByName(n)->AsFloat(); };
      imp(c[0], RetRec(t("CODIGO_MATERIAL"), 5));
      imp(c[1], Copy(t("DESCRICAO"), 1, 28));
      imp(c[2], Copy(t("CODIGO_CLASSIFICACAO"), 1, 4));
      imp(c[3], t("CODIGO_SITUACAO_TRIBUTARIA"));
      imp(c[4], t("UNIDADE_ENTRADA"));
      if (v("QUANTIDADE_UND") > 0)
        imp(c[5], RetRec(FormatFloat("#,##0.00", v("QUANTIDADE_UND")), 10));
      if (v("VALOR_UNITARIO") > 0) imp(c[6], RetRec(MoedaNotaEntrada(v("VALOR_UNITARIO")), 7));
      if (v("VALOR_TOTAL") > 0) imp(c[7], RetRec(MoedaNotaEntrada(v("VALOR_TOTAL")), 10));
      if (v("ALIQUOTA_ICMS") > 0) imp(c[8], FormatFloat("#0", v("ALIQUOTA_ICMS")));
    }
    return contados;
  }

  void Observacoes(int itens) const {
    const std::vector<std::string> linhas = LinhasObservacoes(Texto("observacoes_corpo"));
    for (size_t i = 0; i < linhas.size(); ++i)
      rd_.Imp(f_.PrimeiraLinhaItem + itens + static_cast<int>(i), f_.ColObservacoes, linhas[i]);
  }

  void TotaisETransporte() const {
    auto m = [&](const char* c) { return MoedaNotaEntrada(Valor(c)); };
    auto d = [&](const char* c) { return AlinhaDireita(m(c), 10); };
    rd_.Imp(f_.LinhaTotais1, f_.ColTotais1[0], m("BASE_ICMS"));
    rd_.Imp(f_.LinhaTotais1, f_.ColTotais1[1], m("VALOR_ICMS"));
    rd_.Imp(f_.LinhaTotais1, f_.ColTotais1[2], d("TOTAL_PRODUTOS"));
    rd_.Imp(f_.LinhaTotais2, f_.ColTotais2[0], m("FRETE"));
    if (f_.ColTotais2[1]) rd_.Imp(f_.LinhaTotais2, f_.ColTotais2[1], "0,00");
    rd_.Imp(f_.LinhaTotais2, f_.ColTotais2[2], m("VALOR_IPI"));
    rd_.Imp(f_.LinhaTotais2, f_.ColTotais2[3], d("VALOR_TOTAL"));
    const int* l = f_.LinhasTransporte;
    rd_.Imp(l[0], f_.ColTransporte1[0], Texto("RAZAO_SOCIAL_TRANSPORTADORA"));
    rd_.Imp(l[0], f_.ColTransporte1[1], Texto("TIPO_FRETE"));
    rd_.Imp(l[0], f_.ColTransporte1[2], DocumentoNotaEntrada(Texto("CGC_TRANSPORTADORA")));
    rd_.Imp(l[1], f_.ColTransporte2[0], Texto("ENDERECO_TRANSPORTADORA"));
    rd_.Imp(l[1], f_.ColTransporte2[1], Texto("CIDADE_TRANSPORTADORA"));
    rd_.Imp(l[1], f_.ColTransporte2[2], Texto("UF_TRANSPORTADORA"));
    rd_.Imp(l[1], f_.ColTransporte2[3], Texto("IE_TRANSPORTADORA"));
    rd_.Imp(l[2], f_.ColTransporte3[0], Texto("QUANTIDADE_VOLUMES"));
    rd_.Imp(l[2], f_.ColTransporte3[1], Texto("ESPECIE_VOLUMES"));
    rd_.Imp(l[2], f_.ColTransporte3[2], d("PESO_BRUTO"));
    rd_.Imp(l[2], f_.ColTransporte3[3], d("PESO_LIQUIDO"));
    Imp(f_.NumeroRodape, FormatFloat("000000", Valor("NOTA_ENTRADA")));
  }

 private:
  TRDprint& rd_;
  const TFolhaPreviaEntrada& f_;
  TQuery& q_;
};

}  // namespace

void ImprimeNotaEntradaPrevia(TComponent* Owner, TRDprint& RD, double Nota,
                              const TFolhaPreviaEntrada& Folha) {
  const ClienteTransportadoraNota lista = ClienteTransportadoraDaLista(Owner, Nota);
  Owned<TQuery> cabecalho = AbreQuery(ComEtiqueta(kSqlCabecalhoPrevia, kEtiquetaPreviaEntrada),
                                      {{"sequencial_nota_entrada", Variant(Nota)},
                                       {"CODIGO_CLIENTE", Variant(lista.Cliente)},
                                       {"TRANSPORTADORA", Variant(lista.Transportadora)}});
  RD.TamanhoQteLinhas = Folha.Linhas;
  RD.TamanhoQteColunas = Folha.Colunas;
  RD.TamanhoQteLPP = Folha.Espacamento;
  RD.FonteTamanhoPadrao = Folha.Fonte;
  RD.UsaGerenciadorImpr = true;
  RD.OpcoesPreview.Preview = true;
  RD.Abrir();
  if (cabecalho->IsEmpty()) {
    // Nothing to print: the job is dropped rather than left open.
    RD.Descartar();
    return;
  }
  EntregaNotaEntrada(RD, [&] {
    Previa nota(RD, Folha, *cabecalho);
    nota.Cabecalho();
    Owned<TQuery> itens = AbreDaNota(
        ComEtiqueta(SqlItensProdutoNotaEntrada("DECODE(I.DETALHES,NULL,M.NOME,I.DETALHES)", ""),
                    kEtiquetaPreviaEntrada),
        Nota);
    const int contados = nota.Itens(*itens);
    if (contados > Folha.LimiteItens) RecusaNotaEntradaLonga();
    nota.Observacoes(contados);
    nota.TotaisETransporte();
    MarcaNotaEntradaImpressa(Nota, kEtiquetaPreviaEntrada);
  });
}

}  // namespace vorta
