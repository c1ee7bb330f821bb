#include "layouts/avulsas/FormularioAmastelAvulsa.h"

#include <utility>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "layouts/CamposLinha.h"
#include "layouts/NumeracaoNota.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

const char* const kSqlNotasAmastelInicio = R"sql(
SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SITUACAO,
       NOTA_SAIDA.CODIGO_EMPRESA, NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.DATA_SAIDA,
       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL,
       NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO,
       NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES,
       NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,
       NOTA_SAIDA.PLACA_VEICULO, CLIENTE.TIPO_PESSOA,
       ENTIDADE.NOME NOME_CLIENTE,
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.BAIRRO, NULL) BAIRRO_CLIENTE,
       DECODE(CONFIG_VORTA.CALCULO_FATURAMENTO, 'METODO_C',
              DECODE(ENTIDADE.UF, 'EX', NULL,
                     REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ, '.', ''), '-', ''), '/', '')),
              DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CGC)) CGC_CLIENTE,
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL,
              DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.RG_INSCRICAO),
              PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.FONE) FONE_CLIENTE,
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.CIDADE, C.DESCRICAO) CIDADE_CLIENTE,
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.CEP),
              PROPRIEDADE_RURAL.CEP) CEP_CLIENTE,
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.UF),
              C.UF) UF_CLIENTE,
       DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO',
              TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,
       VORTA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       VORTA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       VORTA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       VORTA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       DECODE(VORTA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0, NOTA_SAIDA.VALOR_IPI,
              VORTA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) VALOR_TOTAL_IPI,
)sql";

const char* const kSqlEnderecoAmastel = R"sql(
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO,
              PROPRIEDADE_RURAL.NOME||'-'||PROPRIEDADE_RURAL.ENDERECO) ENDERECO_CLIENTE
)sql";

const char* const kSqlEnderecoPlantasAmastel = R"sql(
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO,
              PROPRIEDADE_RURAL.ENDERECO) ENDERECO_CLIENTE,
       (SELECT SUM(VALOR_TOTAL * (ISS/100)) FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_ISS
)sql";

// The client's entity may be missing: its note still prints.
const char* const kSqlNotasAmastelFim = R"sql(
  FROM VORTA_MAT.NOTA_SAIDA, VORTA_FIN.CLIENTE, VORTA_VEN.ENTIDADE, VORTA_VEN.CATEGORIA_PEDIDO,
       VORTA.CONFIG_VORTA, VORTA_VEN.TRANSPORTADORA, VORTA_AGR.PROPRIEDADE_RURAL,
       VORTA_FIN.CEP CEP, VORTA_FIN.CIDADE C
 WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
 AND NOTA_SAIDA.ORIGEM = 'M'
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
 AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE (+)
   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA
   AND PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL (+) = NOTA_SAIDA.ID_PROPRIEDADE_RURAL
   AND CEP.CEP (+) = PROPRIEDADE_RURAL.CEP
   AND C.ID_CIDADE (+) = CEP.CODIGO_CIDADE
)sql";

const char* const kSqlTitulosAmastel = R"sql(
 SELECT T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR
 FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, VORTA_FIN.TITULO_RECEBER T 
 WHERE T.SEQUENCIAL_TITULO_RECEBER  =  R.SEQUENCIAL_TITULO_RECEBER 
 AND   R.SEQUENCIAL_NOTA_SAIDA      = :SEQUENCIAL_NOTA_SAIDA 
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO  
)sql";

// After printing: the note numbered before it was printed is set printed
// once more, a note printed under its own number only now.
const char* const kSqlMarcaAmastel = R"sql(
 BEGIN
 UPDATE VORTA_MAT.NOTA_SAIDA
        SET SITUACAO = 'I'
  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;
 END;
)sql";

const char* const kSqlItensAmastel = R"sql(
 SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,
       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,
       NS.CODIGO_UNIDADE_MEDIDA, NS.TIPO, P.OBSERVACAO, M.UTILIZA_LOTE_VALIDADE,
       L.DESCRICAO NOME_LINHA
 FROM VORTA_MAT.ITEM_NOTA_SERVICO NS, VORTA_VEN.PRODUTO P, VORTA_MAT.V_MATERIAL M,
      VORTA_VEN.LINHA L
WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
  AND P.Codigo_Produto(+)      = NS.Codigo_Produto
  AND P.Codigo_Material     = M.Codigo_Material (+)
  AND P.SEQUENCIAL_LINHA    = L.SEQUENCIAL_LINHA (+)
)sql";
const char* const kSqlOrdemItensAmastel = R"sql(
ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";
const char* const kSqlOrdemItensPlantasAmastel = R"sql(
ORDER BY TIPO, SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

const char* const kValorAmastelAvulsa = "###,###,##0.00";

}  // namespace

FormularioAmastelAvulsa::FormularioAmastelAvulsa(TRDprint& RD, FormularioAmastel Formulario)
    : rd_(RD),
      f_(std::move(Formulario)),
      quebra_(
          RD, f_.linhasForm,
          [this](int& Linha) {
            AnulaForma();
            rd_.Novapagina();
            NovaAreaItens(true);
            Cabecalho(true);
            Linha = f_.primeiraLinha;
          },
          28, f_.colunaTransporte, false) {
  quebra_.avancaAntesTransportar = false;
  quebra_.textoTransporte = "DE TRANSPORTE ..... ";
  quebra_.recuo = f_.recuo;
}

void FormularioAmastelAvulsa::Imprime() {
  rd_.TamanhoQteLinhas = 66;
  rd_.TamanhoQteColunas = 166;
  rd_.FonteTamanhoPadrao = S12cpp;
  rd_.Abrir();
  if (!rd_.Setup()) {
    rd_.Descartar();
    return;
  }
  Owned<TQuery> notas = AbreQuery(ComEtiqueta(
      std::string(kSqlNotasAmastelInicio) +
          (f_.planta ? kSqlEnderecoPlantasAmastel : kSqlEnderecoAmastel) + kSqlNotasAmastelFim,
      f_.etiqueta));
  const bool numera = f_.numeraSempre || ValorConfiguracao("controla_formulario").AsFloat() == 0;
  // The run's numbers are committed once it is laid out, before its preview.
  PercorreNotasAvulsas(rd_, *notas, [&] {
    n_ = notas.get();
    numero_ = F("NOTA_SAIDA");
    const bool impressa = S("SITUACAO") == "I";
    if (numera && !impressa) Numera();
    Nota();
    if (!impressa)
      ExecutaSQL(
          ComEtiqueta(kSqlMarcaAmastel, f_.etiqueta),
          {{"sequencial_nota_saida", n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant()}});
  });
}

void FormularioAmastelAvulsa::Numera() {
  NumeraNotaTravada(
      n_->FieldByName("CODIGO_EMPRESA")->AsVariant(), true,
      [this](double numero) {
        numero_ = numero;
        MarcaNotaImpressa(*n_, numero_, Variant(S("UF_CLIENTE")), f_.etiqueta);
      },
      f_.etiqueta);
}

void FormularioAmastelAvulsa::Nota() {
  Owned<TQuery> itens =
      AbreQuery(ComEtiqueta(std::string(kSqlItensAmastel) +
                                (f_.planta ? kSqlOrdemItensPlantasAmastel : kSqlOrdemItensAmastel),
                            f_.etiqueta),
                {{"SEQ_NOTA", n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant()}});
  // Each line an observation takes below its item counts, so that a note
  // whose observations fill the area goes on to a further form rather than
  // over the boxes below it.
  double linhas = 0;
  loteValidade_ = false;
  for (; !itens->Eof(); itens->Next()) {
    const size_t observacao = TamanhoTexto(itens->FieldByName("OBSERVACAO")->AsString());
    linhas += 1 + (observacao == 0 ? 0 : observacao > 55 ? 2 : 1);
    if (observacao > 0 && itens->FieldByName("UTILIZA_LOTE_VALIDADE")->AsString() == "S")
      loteValidade_ = true;
  }
  itens->First();
  quebra_.Inicia(linhas);
  Cabecalho(false);
  AposCabecalho();
  linha_ = f_.primeiraLinha;
  NovaAreaItens(false);
  while (!itens->Eof()) {
    Linha(*itens);
    itens->Next();
    // A last row that fills its form opens no form without rows.
    if (!itens->Eof()) quebra_.Verifica(linha_);
  }
  Fechamento();
}

void FormularioAmastelAvulsa::Linha(TQuery& i) {
  quebra_.total += i.FieldByName("VALOR_TOTAL")->AsFloat();
  Item(i);
  std::string observacao = i.FieldByName("OBSERVACAO")->AsString();
  if (observacao.empty()) {
    SemObservacao(i);
    return;
  }
  if (f_.limpaObservacao) observacao = TiraCaracteresEspeciais(observacao);
  ++linha_;
  const bool longa = TamanhoTexto(observacao) > 55;
  ++quebra_.linhasPagina;
  quebra_.Verifica(linha_);
  ImpF(linha_, f_.colunaObservacao, Fatia(observacao, 0, 55), {comp17});
  ++linha_;
  if (!longa) return;
  ++quebra_.linhasPagina;
  quebra_.Verifica(linha_);
  ImpF(linha_, f_.colunaObservacao, Fatia(observacao, 55, 100), {comp17});
  ++linha_;
}

void FormularioAmastelAvulsa::Item(TQuery& i) {
  ++quebra_.linhasPagina;
  ColunasItem(i);
  Descricao(i);
}

void FormularioAmastelAvulsa::Descricao(TQuery& i) {
  const std::string descricao =
      TextoEmUmaLinha(TiraCaracteresEspeciais(i.FieldByName("DESCRICAO")->AsString()));
  const size_t largura = f_.larguraDescricao;
  Imp(linha_, f_.colunaDescricao, Fatia(descricao, 0, largura));
  for (size_t k = 1; k < 5 && TamanhoTexto(descricao) > k * largura; ++k) {
    ++linha_;
    // The Amastel forms count the slice before the check, so a page's last
    // item line is left to "A TRANSPORTAR...." inside the item area.
    ++quebra_.linhasPagina;
    ++quebra_.linhasNota;
    quebra_.Verifica(linha_);
    Imp(linha_, f_.colunaDescricao, Fatia(descricao, k * largura, largura));
  }
}

void FormularioAmastelAvulsa::Imp(int Linha, int Coluna, const std::string& Texto) {
  rd_.Imp(Linha - f_.recuo, Coluna, Texto);
}

void FormularioAmastelAvulsa::ImpF(int Linha, int Coluna, const std::string& Texto,
                                   TFontes Fontes) {
  rd_.ImpF(Linha - f_.recuo, Coluna, Texto, Fontes);
}

std::string FormularioAmastelAvulsa::S(const char* Campo) const {
  return n_->FieldByName(Campo)->AsString();
}

double FormularioAmastelAvulsa::F(const char* Campo) const {
  return n_->FieldByName(Campo)->AsFloat();
}

std::string FormularioAmastelAvulsa::Limpo(const std::string& Texto) {
  return Texto.empty() ? Texto : TiraCaracteresEspeciais(Texto);
}

void FormularioAmastelAvulsa::Campos(std::initializer_list<CampoAmastel> Campos) {
  // Amounts print whole; only the texts are cut, before whichever field
  // follows them on their line.
  std::vector<CampoLinha> textos;
  std::vector<LugarCampo> valores;
  for (const CampoAmastel& c : Campos) {
    const LugarCampo lugar{c.linha - f_.recuo, c.coluna};
    switch (c.tipo) {
      case 'V':
        Imp(c.linha, c.coluna, FormatFloat(kValorAmastelAvulsa, F(c.campo)));
        valores.push_back(lugar);
        break;
      case 'P':
        Imp(c.linha, c.coluna, FormatFloat("###.000", F(c.campo)));
        valores.push_back(lugar);
        break;
      case 'L':
        textos.push_back({lugar, Limpo(S(c.campo))});
        break;
      default:
        textos.push_back({lugar, S(c.campo)});
    }
  }
  ImpCamposLinha(rd_, textos, valores);
}

void FormularioAmastelAvulsa::Asteriscos(std::initializer_list<AsteriscosAmastel> Boxes) {
  for (const AsteriscosAmastel& b : Boxes) Imp(b.linha, b.coluna, ReplicaCaracter(u'*', b.quantos));
}

void FormularioAmastelAvulsa::Parcelas(const int (&Linhas)[4]) {
  Owned<TQuery> t =
      AbreQuery(ComEtiqueta(kSqlTitulosAmastel, f_.etiqueta),
                {{"SEQUENCIAL_NOTA_SAIDA", n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant()}});
  constexpr int kColunas[2][3] = {{2, 17, 31}, {50, 65, 78}};
  for (int k = 0; k < 4 && !t->Eof(); ++k, t->Next()) {
    const int(&c)[3] = kColunas[k / 2];
    Imp(Linhas[k], c[0], t->FieldByName("NUMERO_TITULO")->AsString());
    Imp(Linhas[k], c[1], t->FieldByName("DATA_VENCIMENTO")->AsString());
    Imp(Linhas[k], c[2],
        AlinhaDireita(FormatFloat(kValorAmastelAvulsa, t->FieldByName("VALOR")->AsFloat()), 15));
  }
}

void FormularioAmastelAvulsa::CabecalhoAmastel(bool Continuacao, bool Limpa, int ColunaDatas,
                                                bool Hora) {
  auto T = [this, Limpa](const char* campo) { return Limpa ? Limpo(S(campo)) : S(campo); };
  const int r = f_.recuo;
  Imp(2, 63, "XX");
  if (Continuacao) Imp(2, 86, FormatFloat("000000", numero_));
  std::vector<CampoLinha> campos{
      {{7 - r, 1},
       Continuacao
           ? Fatia(S("CODIGO_NATUREZA_OPERACAO") + "-" + S("DESCRICAO_NATUREZA_OPERACAO"), 0, 25)
           : Fatia(T("DESCRICAO_NATUREZA_OPERACAO"), 0, 25)},
      {{7 - r, 33}, S("CODIGO_NATUREZA_OPERACAO")},
      {{10 - r, 2}, T("NOME_CLIENTE")},
      {{10 - r, 63}, DocumentoClienteNotaAvulsa(S("CGC_CLIENTE"), S("TIPO_PESSOA"))},
      {{10 - r, ColunaDatas}, S("DATA_EMISSAO")},
      {{12 - r, 2}, T("ENDERECO_CLIENTE")},
      {{12 - r, 48}, T("BAIRRO_CLIENTE")},
      {{12 - r, 73}, S("CEP_CLIENTE")},
      {{12 - r, ColunaDatas}, S("DATA_SAIDA")},
      {{14 - r, 2}, T("CIDADE_CLIENTE")},
      {{14 - r, 45}, S("FONE_CLIENTE")},
      {{14 - r, 59}, S("UF_CLIENTE")}};
  if (!Continuacao) {
    campos.push_back({{14 - r, 63}, InscricaoEstadual()});
    // The hour is a field of the line like the others, so a long state
    // registration stops a blank before it instead of running under it.
    if (Hora) campos.push_back({{14 - r, ColunaDatas}, TimeToStr(Now())});
  }
  ImpCamposLinha(rd_, campos, {{2 - r, 63}, {2 - r, 86}});
}

void FormularioAmastelAvulsa::ColunasItem(TQuery& i) {
  auto Num = [&i](const char* campo) { return i.FieldByName(campo)->AsFloat(); };
  if (!i.FieldByName("CODIGO_PRODUTO")->IsNull())
    Imp(linha_, 1, AlinhaDireita(FormatFloat("#####", Num("CODIGO_PRODUTO")), 5));
  Imp(linha_, 48, i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
  Imp(linha_, 52, Fatia(i.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(), 0, 3));
  // The quantity's box starts under the unit's last letter: the quantity
  // stands at the end of its box without the blanks that would erase it.
  rd_.ImpD(linha_ - f_.recuo, 53 + 7 - 1, FormatFloat("00#.###", Num("QUANTIDADE")));
  Imp(linha_, 65, AlinhaDireita(FormatFloat("###,##0.0000", Num("VALOR_UNITARIO")), 8));
  Imp(linha_, 79, AlinhaDireita(FormatFloat(kValorAmastelAvulsa, Num("VALOR_TOTAL")), 10));
  Imp(linha_, 94, FormatFloat("#0", Num("ICMS")));
}

void FormularioAmastelAvulsa::TotaisAmastel(bool Limpa) {
  const char texto = Limpa ? 'L' : 'T';
  Campos({{42, 8, "BASE_ICMS", 'V'},
          {42, 24, "IMPOSTO_ICMS", 'V'},
          {44, 8, "FRETE", 'V'},
          {44, 50, "DESPESAS_ACESSORIAS", 'V'},
          {44, 70, "VALOR_TOTAL_IPI", 'V'},
          {47, 4, "RAZAO_SOCIAL_TRANSPORTADORA", texto},
          {47, 58, "TIPO_FRETE", 'T'},
          {47, 60, "PLACA_VEICULO", 'T'},
          {47, 75, "CGC_TRANSPORTADORA", 'T'},
          {49, 4, "ENDERECO_TRANSPORTADORA", texto},
          {49, 48, "CIDADE_TRANSPORTADORA", texto},
          {49, 71, "UF_TRANSPORTADORA", 'T'},
          {49, 75, "INSCRICAO_ESTADUAL_TRANSP", 'T'},
          {51, 10, "QUANTIDADE_VOLUMES", 'T'},
          {51, 20, "ESPECIE_VOLUMES", 'T'},
          {51, 72, "PESO_BRUTO", 'P'},
          {51, 85, "PESO_LIQUIDO", 'P'}});
  for (Lugar l : {Lugar{42, 50}, Lugar{42, 70}, Lugar{44, 24}}) Imp(l.linha, l.coluna, "0,00");
}

void FormularioAmastelAvulsa::AnulaAmastel() {
  Asteriscos({{42, 8, 6},  {42, 24, 6}, {42, 50, 6}, {42, 70, 6},  {42, 82, 6}, {44, 8, 6},
              {44, 24, 6}, {44, 50, 6}, {44, 70, 6}, {44, 82, 6},  {47, 4, 16}, {47, 58, 3},
              {47, 60, 8}, {47, 75, 3}, {49, 4, 16}, {49, 48, 16}, {49, 71, 3}, {49, 75, 9},
              {51, 10, 3}, {51, 20, 5}, {51, 72, 7}, {51, 85, 7}});
  Imp(63, 5, NumeroCurtoNotaAvulsa(numero_));
}

std::string FormularioAmastelAvulsa::InscricaoEstadual() {
  Owned<TQuery> q =
      AbreQuery(ComEtiqueta(kSqlInscricaoFormatadaNotaAvulsa, f_.etiqueta),
                {{"inscricao", n_->FieldByName("INSCRICAO_ESTADUAL_CLIENTE")->AsVariant()},
                 {"tipo_pessoa", n_->FieldByName("TIPO_PESSOA")->AsVariant()},
                 {"uf", n_->FieldByName("UF_CLIENTE")->AsVariant()}});
  return q->IsEmpty() ? "" : q->FieldByName("INSCRICAO_ESTADUAL_CLIENTE")->AsString();
}

void FormularioAmastelAvulsa::Fatias(int Linha, int Coluna, const std::string& Texto,
                                     size_t Largura, int Quantas, TFontes Fontes) {
  int l = Linha - f_.recuo;
  ImprimeFatias(rd_, l, Coluna, Texto, Largura, Quantas, Fontes);
}

}  // namespace vorta
